#include "framework/core/events/EventsManager.h"
#include "framework/input/ButtonPointerListener.h"
#include "framework/input/CommonInputReader.h"
#include "framework/input/InputReaderBase.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;

class InputReader : public FrameworkTest {
protected:
    void Open(std::string_view readerFields = "") {
        AddFile("Pad.prefab", fmt::format(R"(
            components:
              Canvas:
              EventSystem:
              CommonInputReader: {{downEventKey: Down, upEventKey: Up, updateType: Default, coefficientOfConvergence: 0.5, {}}}
            children:
              - name: Area
                components: {{RectTransform: {{anchor: Stretch}}, Image: , ButtonPointerListener: {{downKey: Down, upKey: Up}}}}
            )",
                                          readerFields));
        Boot();
        _reader = Spawn<CommonInputReader>("Pad");
        _reader->OnPointerDownEvent +=
            Unowned([this](Vector2 source) { _events.push_back(fmt::format("down {}", source.x)); });
        _reader->OnPointerUpEvent += Unowned([this] { _events.emplace_back("up"); });
        _reader->Initialize();
        RunFrames();
    }

    Ref<CommonInputReader> _reader;
    std::vector<std::string> _events;
};

TEST_F(InputReader, TheLagBehindTheFingerShrinksEachTick) {
    Open();
    std::vector<float> lags;
    _reader->OnDrag += Unowned([&](const NewInputInfo& info) { lags.push_back(info.RealDelta.x); });

    Press({100, 500});
    Move({180, 500});
    RunFrames(2);
    Release({180, 500});

    EXPECT_THAT(lags, ElementsAre(0, 80, 40, 20));
}

TEST_F(InputReader, ADragIsRestoredOnlyWhileItsFingerIsDown) {
    Open();
    Press({100, 500});
    _reader->Dispose();
    _reader->Initialize();
    _reader->Dispose();
    Release({100, 500});
    _reader->Initialize();

    EXPECT_THAT(_events, ElementsAre("down 100", "up", "down 100", "up"));
}

TEST_F(InputReader, ADragCanPassToASecondFinger) {
    Open("useOnlyOneTap: false");
    Press({100, 500});
    Press({700, 500}, 1);
    Release({100, 500});
    Release({700, 500}, 1);

    EXPECT_THAT(_events, ElementsAre("down 100", "up", "down 700", "up"));
}

TEST_F(InputReader, ALaterPressOfTheSameFingerIsNotTakenForTheOldDrag) {
    Open();
    Press({100, 500});
    _reader->Dispose();
    Release({100, 500});
    Press({900, 500});
    _reader->Initialize();

    EXPECT_THAT(_events, ElementsAre("down 100", "up"));
}

TEST_F(InputReader, ForcingTheAreaToLetGoEndsTheDragOnce) {
    Open();
    const Ref<ButtonPointerListener> area = _reader->Object().GetComponentInChildren<ButtonPointerListener>();
    int releases = 0;
    ButtonPointerListener::OnUp() += Unowned([&] { ++releases; });
    Press({100, 500});
    Press({700, 500}, 1);

    area->ForcePointerUp();
    area->ForcePointerUp();
    EXPECT_FALSE(_reader->IsDrag());
    Release({100, 500});

    EXPECT_EQ(releases, 1);
}

using BusInputReader = FrameworkTest;

TEST_F(BusInputReader, FollowsOneFingerAtATimeUntilTheLastHasLifted) {
    AddFile("Reader.prefab",
            "components: {InputReaderBase: {downEventKey: Down, upEventKey: Up, coefficientOfConvergence: 0.5}}");
    Boot();
    const auto reader = Spawn<InputReaderBase>("Reader");
    std::vector<std::string> events;
    std::vector<float> lags;
    reader->OnPointerDownEvent += Unowned([&] { events.emplace_back("down"); });
    reader->OnPointerUpEvent += Unowned([&] { events.emplace_back("up"); });
    reader->OnDrag += Unowned([&](const DragInfo& info) { lags.push_back(info.Offset.x); });
    reader->Initialize();
    EventsManager& bus = EventsManager::Instance();

    Press({100, 500});
    bus.Send("Down");
    Press({700, 500}, 1);
    bus.Send("Down");
    Release({100, 500});
    bus.Send("Up");
    lags.clear();
    Move({780, 500}, 1);
    ASSERT_TRUE(RunUntil([&] { return lags.size() >= 2; }));
    EXPECT_THAT(lags, ElementsAre(80, 40));
    EXPECT_THAT(events, ElementsAre("down"));

    Release({780, 500}, 1);
    bus.Send("Up");
    reader->Dispose();
    bus.Send("Down");
    EXPECT_THAT(events, ElementsAre("down", "up"));
}

}  // namespace

}  // namespace throng

/*
 * Checks how a CommonInputReader turns finger presses on a button area into down, up and drag
 * events. Open() writes a prefab that holds the reader and the area, boots, spawns it and collects
 * what the reader raises in _events. The tests then press, move and lift fingers by index,
 * sometimes while the reader is disposed, and compare the collected events or the lag passed to
 * OnDrag.
 */
#include "framework/input/ButtonPointerListener.h"
#include "framework/input/CommonInputReader.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;

class InputReader : public FrameworkTest {
protected:
    // The text in readerFields is spliced into the reader's inline map, so it must be written as
    // "key: value". The doubled braces are there because the prefab text goes through fmt::format.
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

    // The press reports 0 and the move of 80 is reported in full. With a convergence coefficient
    // of 0.5 the next two frames halve it to 40 and 20, and the release adds no further report.
    EXPECT_THAT(lags, ElementsAre(0, 80, 40, 20));
}

TEST_F(InputReader, ADragIsRestoredOnlyWhileItsFingerIsDown) {
    Open();
    Press({100, 500});
    // Disposing during a drag raises "up". Initializing again raises "down 100", because the
    // finger is still held. After the second Dispose the finger lifts unseen, so the last
    // Initialize has nothing to restore.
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

    // The press at 700 is not announced while the first finger holds the drag. It is announced
    // only after that finger's "up".
    EXPECT_THAT(_events, ElementsAre("down 100", "up", "down 700", "up"));
}

TEST_F(InputReader, ALaterPressOfTheSameFingerIsNotTakenForTheOldDrag) {
    Open();
    Press({100, 500});
    _reader->Dispose();
    Release({100, 500});
    // The same finger index is down again when the reader returns, so being down is not enough to
    // restore a drag. No "down 900" may appear.
    Press({900, 500});
    _reader->Initialize();

    EXPECT_THAT(_events, ElementsAre("down 100", "up"));
}

TEST_F(InputReader, ForcingTheAreaToLetGoEndsTheDragOnce) {
    Open();
    const Ref<ButtonPointerListener> area = _reader->Object().GetComponentInChildren<ButtonPointerListener>();
    int releases = 0;
    // OnUp is reached through the class, not through this area. One release is expected although
    // ForcePointerUp runs twice and the real finger lifts afterwards.
    ButtonPointerListener::OnUp() += Unowned([&] { ++releases; });
    Press({100, 500});
    Press({700, 500}, 1);

    area->ForcePointerUp();
    area->ForcePointerUp();
    EXPECT_FALSE(_reader->IsDrag());
    Release({100, 500});

    EXPECT_EQ(releases, 1);
}

TEST_F(InputReader, FollowsOneFingerAtATimeUntilTheLastHasLifted) {
    Open("useOnlyOneTap: false");
    std::vector<float> lags;
    _reader->OnDrag += Unowned([&](const NewInputInfo& info) { lags.push_back(info.RealDelta.x); });

    Press({100, 500});
    Press({700, 500}, 1);
    Move({780, 500}, 1);
    EXPECT_THAT(lags, testing::Each(0));
    // Lifting the first finger hands the drag to the second where it now stands, at 780. The move
    // to 860 therefore starts with a lag of 80, and one more frame halves it to 40.
    Release({100, 500});
    lags.clear();
    Move({860, 500}, 1);
    RunFrames();
    EXPECT_THAT(lags, ElementsAre(80, 40));

    Release({860, 500}, 1);
    _reader->Dispose();
    Press({100, 500});
    EXPECT_THAT(_events, ElementsAre("down 100", "up", "down 780", "up"));
}

}  // namespace

}  // namespace throng

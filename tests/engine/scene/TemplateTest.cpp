/*
 * Writes small asset and template files as text and checks what loading, spawning and cloning make
 * of them. The types below stand for the kinds of field a file can set: numbers, enums, references
 * to objects, components and assets, and lists of values of several types. Their Describe methods
 * tie the names used in the files to the members. Most tests then compare references, to see
 * whether two paths lead to the same object. The last test feeds in broken files and checks the
 * one error each must cause.
 */
#include "support/EngineTest.h"

namespace throng {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The gap in the values means that a name cannot be turned into a value by its position in the
// list.
enum class Side { Left, Right = 100 };

struct Paint : Asset {
    Color Tint;
    float Gloss = 0;
    Ref<Paint> Undercoat;

    void Describe(Fields& fields) override {
        fields("tint", Tint);
        fields("gloss", Gloss);
        fields("undercoat", Undercoat);
    }
};

// Has no fields of its own. A list entry names the kind it wants with "type", and that kind must
// derive from Lock.
struct Lock : Describable {};

struct KeyLock : Lock {
    Ref<SceneObject> Key;

    void Describe(Fields& fields) override { fields("key", Key); }
};

struct Door : Component {
    int Width = 1;
    Side Hinge = Side::Left;
    Ref<Door> Pair;
    Ref<SceneObject> Frame;
    Ref<Paint> Coat;
    std::vector<std::shared_ptr<Lock>> Locks;
    // Describe leaves this out, so a clone starts without the subscribers of its original.
    Event<> OnOpened;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("width", Width);
        fields("hinge", Hinge);
        fields("pair", Pair);
        fields("frame", Frame);
        fields("coat", Coat);
        fields("locks", Locks);
        // Runs after the width has been read. Passing the field's name lets the error point to the
        // place of that field.
        fields.Require(Width > 0, "width must be above 0", "width");
    }
};

// Being a Door, it can take a Door's place in a template, and a Ref<Door> can hold it.
struct Hatch : Door {};

/// Names a template that is loaded only when followed, as a level is.
struct Sign : Component {
    std::string Next;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("next", Next);
    }
};

/// Counts the times that its fields are read, which a template's loading does once.
struct Counted : Component {
    // Shared by all instances and not reset between tests, so a test sets it to 0 before it
    // counts.
    static inline int Reads = 0;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        ++Reads;
    }
};

class Templates : public EngineTest {
protected:
    Templates() {
        // Red and Shiny name each other as undercoat, and Shiny also extends Red, so loading
        // either one leads back to itself.
        AddFile("Red.asset", "{type: Paint, tint: '#ff0000', gloss: 0.5, undercoat: Shiny}");
        AddFile("Shiny.asset", "{extends: Red, gloss: 1, undercoat: Red}");
        // A path starts at the object that holds it: "../B" is a sibling and "/" is the root of
        // this file. "/Key" leads to the Key below B. A's coat is a Paint written in place, while
        // B's names a file.
        AddFile("Doors.prefab", R"(
            children:
              - name: A
                components:
                  Door: {width: 2, pair: ../B, frame: /, coat: {gloss: 0.25}, locks: [{type: KeyLock, key: /Key}]}
              - name: B
                components: {Door: {hinge: Right, pair: /A, coat: Red}}
                children: [{name: Key}]
            )");
    }

    void RegisterTypes(TypeRegistry& types) override { types.Add<Paint, KeyLock, Door, Hatch, Sign, Counted>(); }

    // The object at the path has to exist. If it has no Door the result is an empty Ref, which is
    // how a removed component shows.
    static Ref<Door> DoorAt(Ref<SceneObject> root, std::string_view path) {
        return root->Find(path)->GetComponent<Door>();
    }
};

TEST_F(Templates, ExtendingNestingAndOverridingKeepEachFilesReferences) {
    // Doors is nested twice. The overrides are written in Hall, so "/Front" starts at Hall's root
    // although it is set on a door inside Back.
    AddFile("Hall.prefab", R"(
        children:
          - {template: Doors, name: Front, position: [0, 0, 4], set: {A/Door: {width: 5}}}
          - {template: Doors, name: Back, set: {B/Door: {frame: /Front}}}
        )");
    // Castle and Lone refer to each other: the Hatch is paired with Lone's Door, and the Frame of
    // that Door is Castle. Neither can be finished before the other is begun.
    AddFile("Castle.prefab", R"(
        extends: Hall
        remove: [Back/B/Door]
        set:
          Back/A: {active: false, components: {Hatch: {replaces: Door, pair: {template: Lone}}}}
        )");
    AddFile("Lone.prefab", "components: {Door: {frame: {template: Castle}}}");
    Boot();

    const Ref<SceneObject> hall = Spawn("Hall");
    EXPECT_EQ(DoorAt(hall, "Back/B")->Frame, hall->Find("Front"));
    EXPECT_EQ(DoorAt(hall, "Back/B")->Hinge, Side::Right);

    const Ref<SceneObject> castle = Spawn("Castle");
    const Ref<Door> front = DoorAt(castle, "Front/A");
    const Ref<Door> back = DoorAt(castle, "Back/A");
    EXPECT_EQ(castle->Name(), "Castle(Clone)");
    EXPECT_EQ(front->Width, 5);
    EXPECT_EQ(front->Object().Position().z, 4);
    // "/" was written in Doors, so it stays the root of that nested copy, which is Front, and does
    // not become the castle.
    EXPECT_EQ(front->Frame, castle->Find("Front"));
    EXPECT_EQ(front->Pair, DoorAt(castle, "Front/B"));
    // The coat written in place is one asset, shared by every copy of the template.
    EXPECT_EQ(front->Coat, back->Coat);
    // The Hatch keeps what the replaced Door had, here the width of 2 from Doors, because the
    // override gives no width.
    EXPECT_TRUE(back.As<Hatch>() && back->Width == 2 && !back->Object().IsActive());
    // A reference to a template from elsewhere stays with the template itself and does not turn
    // into the spawned castle.
    EXPECT_EQ(back->Pair->Frame, Assets().Load<SceneObject>("Castle"));
    // Back/B itself is still there; the path removed just its Door.
    EXPECT_FALSE(DoorAt(castle, "Back/B"));
}

TEST_F(Templates, AScenesPartsLoadAFileAFrameAndLeaveItsLinksUnread) {
    AddFile("Parts/Coat.asset", "{type: Paint, gloss: 0.5, undercoat: Parts/Primer}");
    AddFile("Parts/Primer.asset", "{type: Paint, gloss: 0.1}");
    AddFile("Parts/Door.prefab", "components: {Door: {coat: Parts/Coat}, Counted: {}}");
    AddFile("Parts/Far.prefab", "components: {Counted: {}}");
    // The sign names Parts/Far as a plain string, not as a reference, so loading the parts has no
    // reason to read that file.
    AddFile("Hall.scene", R"(
        children:
          - {template: Parts/Door, name: Door}
          - {name: Sign, components: {Sign: {next: Parts/Far}}}
        )");
    Boot();
    Counted::Reads = 0;

    const Task<> load = Assets().LoadPartsInSteps("Hall", 1);
    int frames = 0;
    // The limit of 100 frames keeps a load that never completes from hanging the test.
    for (; !load.IsCompleted() && frames < 100; ++frames)
        RunFrames();
    // The chain is Parts/Door, then its Parts/Coat, then that one's Parts/Primer.
    EXPECT_GE(frames, 3) << "a frame for each of the three files";
    EXPECT_EQ(Counted::Reads, 1) << "the door's, and not the linked template's";

    const Ref<Paint> primer = Assets().Load<Paint>("Parts/Primer");
    ASSERT_TRUE(Scenes().Load("Hall", SceneMode::Additive));
    const Ref<Door> door = FindObject("Door")->GetComponent<Door>();
    EXPECT_EQ(door->Coat->Undercoat, primer) << "the scene finds the parts that were loaded for it";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Templates, AssetsAreSharedMayExtendAndMayReferToEachOther) {
    Boot();
    const Ref<Paint> shiny = Assets().Load<Paint>("Shiny");
    // The tint comes from Red, while Shiny's own gloss of 1 replaces the 0.5.
    EXPECT_EQ(shiny->Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(shiny->Gloss, 1);
    EXPECT_EQ(shiny->Undercoat->Undercoat, shiny);
}

TEST_F(Templates, ACloneOfALiveObjectRemapsInnerReferencesOnly) {
    Boot();
    const Ref<SceneObject> doors = Spawn("Doors");
    const Ref<SceneObject> outsider = CreateObject("Outsider");
    // From here A's Door refers both inside the tree, to its pair and its key, and outside it, to
    // the outsider. The clone must remap the first kind and keep the second.
    DoorAt(doors, "A")->Frame = outsider;
    DoorAt(doors, "A")->OnOpened += Unowned([] {});
    doors->SetActive(false);

    const Ref<SceneObject> clone = Instantiate(doors);

    const Ref<Door> door = DoorAt(clone, "A");
    EXPECT_FALSE(clone->IsActiveSelf());
    EXPECT_EQ(door->Pair, DoorAt(clone, "B"));
    EXPECT_EQ(door->Frame, outsider);
    // The key sits in a lock held by a shared pointer, so the lock must be copied too. Sharing it
    // would leave the clone's door with the original's key.
    EXPECT_EQ(std::static_pointer_cast<KeyLock>(door->Locks.at(0))->Key, clone->Find("B/Key"));
    EXPECT_FALSE(door->OnOpened.HasSubscribers());
}

TEST_F(Templates, AReleasedTemplateGoesUnlessItIsLoadedAgain) {
    Boot();
    const Ref<Asset> doors = Assets().Load<Asset>("Doors");
    const Ref<SceneObject> instance = Spawn("Doors");
    Assets().Release(doors);
    // Release just marks the template; ReleaseUnused is what disposes of it. Loading it in between
    // takes the mark back.
    Assets().Load<Asset>("Doors");
    Assets().ReleaseUnused();
    EXPECT_TRUE(doors);

    Assets().Release(doors);
    // The spawned instance is still alive, but it does not hold on to the template.
    Assets().ReleaseUnused();
    EXPECT_FALSE(doors);
    // The old instance still uses the coat that was written in place. Loading the template afresh
    // must find that same asset and not make a second one.
    EXPECT_EQ(DoorAt(Spawn("Doors"), "A")->Coat, DoorAt(instance, "A")->Coat);
}

TEST_F(Templates, EachMistakeIsOneErrorWithFileAndLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"components: {Dor: }", "did you mean 'Door'"},
        // Far from every name: a new class, not yet registered.
        {"components: {SlidingDoor: }", "unknown type 'SlidingDoor': no class of that name is registered; a class "
                                        "is registered by its folder's Register...Types function, with "
                                        "types.Add<SlidingDoor>()"},
        {"components: {Door: {widht: 2}}", "did you mean 'width'"},
        {"components: {Door: {width: wide}}", "expected a whole number"},
        {"components: {Door: {width: 0}}", "width must be above 0"},
        {"children: [{template: Doors, set: {A/Door: {width: 0}}}]", "width must be above 0"},
        {"components: {Door: {hinge: Up}}", "one of Left, Right"},
        {"components: {Door: {pair: Nobody}}", "no object 'Nobody'"},
        {"components: {Door: {frame: ..}}", "leads out of the template"},
        {"components: {Door: {coat: Read}}", "did you mean 'Red'"},
        {"components: {Door: {coat: Doors}}", "expected a Paint"},
        {"components: {Door: {locks: [{type: Paint}]}}", "expected a kind of Lock"},
        {"components: {Paint: }", "not a component"},
        {"children: [{template: Doors, set: {C/Door: {}}}]", "no object 'C'"},
        // What a path in the base leads to, taken away or made twofold by the file that extends it.
        {"remove: [B]\nextends: Doors", "Bad.prefab:2: this removes 'B', which the path '../B' at "},
        {"children: [{name: B}]\nextends: Doors", "Bad.prefab:2: this adds a second object named 'B', where the path "
                                                  "'../B' at "},
        {"children: [{name: B}]\nset: {B/Door: {}}\nextends: Doors",
         "Bad.prefab:2: this adds a second object named 'B', where the path 'B/Door' at "},
        // A file's own removal is its own path's fault.
        {"components: {Door: {pair: B}}\nremove: [B]\nextends: Doors", "no object 'B'"},
        {"children: [{template: Bad}]", "cannot contain itself"},
        {"children: [{position: 1}]", "needs a 'name'"},
        {"layer: Water", "unknown layer"},
        {"position: [1, 2]", "3 numbers"},
        {"position: ]", ""},
    };
    // User refers to the broken file and is checked along with it. As exactly one error is
    // expected, it must not report the fault a second time.
    AddFile("User.prefab", "components: {Door: {frame: {template: Bad}}}");
    for (const auto& [text, message] : mistakes) {
        AddFile("Bad.prefab", "tag: Broken\n" + text);
        // Every round boots again after Bad.prefab has been rewritten, so nothing loaded in the
        // round before is carried over.
        Boot();
        EXPECT_FALSE(Assets().CheckAll());
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.prefab:2"), HasSubstr(message)))) << text;
    }
}

}  // namespace

}  // namespace throng

/*
 * Exercises how singletons are found, made, set up and retried after a failure, for plain objects,
 * scene components and data assets. Small singleton types record what they see in Initialize, or
 * throw from it on demand through static switches. The tests read Instance() repeatedly and check
 * which object comes back and how often it was set up. Because the switches are static they
 * outlast a test, so they have to be set again before use.
 */
#include "framework/core/singletons/ScriptableSingleton.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;

struct Ledger : Singleton<Ledger> {
    std::vector<std::string> Calls;

    // HasInstance() is still false here and turns true only by PostInitialize, so the two recorded
    // strings differ in their flag.
    void Initialize() override { Calls.push_back(fmt::format("initialize {}", HasInstance())); }
    // Goes through Instance() rather than its own field, which shows that the finished object can
    // already be reached at this point.
    void PostInitialize() override { Instance().Calls.push_back(fmt::format("post {}", HasInstance())); }
};

struct Keeper : SingletonMonoBehaviour<Keeper> {
    int InitializeCount = 0;

    void Initialize() override { ++InitializeCount; }
};

struct LocalKeeper : Keeper {};
struct Packaged : SingletonMonoBehaviourResource<Packaged> {};

/// Notes what it can see of itself while it is being set up.
struct SelfAware : SingletonMonoBehaviourAutoCreate<SelfAware> {
    std::string Seen;

    // Instance() must hand back the object being set up here; starting another set-up would
    // recurse.
    void Initialize() override { Seen = fmt::format("has {}, is {}", HasInstance(), Instance() == Ref(this)); }
};

/// Cannot be made until it is allowed to be.
struct Brittle : SingletonMonoBehaviourAutoCreate<Brittle> {
    // Checked in the constructor, so a refusal happens before there is any object to keep, unlike
    // Moody, whose object exists when its Initialize throws.
    static inline bool CanBeMade = false;

    Brittle() {
        if (!CanBeMade)
            throw std::runtime_error("not yet");
    }
};

/// Gives the instance of either kind of singleton as a Ref.
template <class T>
Ref<T> AsRef(const Ref<T>& instance) {
    return instance;
}
template <class T>
Ref<T> AsRef(T& instance) {
    return &instance;
}

/// Its set-up fails until it is allowed to succeed. It reads itself on the way, and may let another read it.
template <class Kind>
struct Moody : Kind {
    static inline bool CanStart = false;
    static inline void (*WhileStarting)() = nullptr;
    // Written before the throw, so a test can learn which object the failed attempt worked on and
    // compare it with the later instance.
    static inline Ref<Moody> Tried;
    int InitializeCount = 0;

    void Initialize() override {
        // Counted before anything can throw, so failed attempts are included.
        ++InitializeCount;
        Tried = AsRef(Kind::Instance());
        // Runs after the object has read itself and before the possible throw, which lets another
        // singleton take a reference to an object whose set-up is about to fail.
        if (WhileStarting)
            WhileStarting();
        if (!CanStart)
            throw std::runtime_error("not ready");
    }

    // Leaves Tried alone; the next Initialize overwrites it.
    static void Reset() {
        CanStart = false;
        WhileStarting = nullptr;
    }
};

struct MoodyMade : Moody<SingletonMonoBehaviourAutoCreate<MoodyMade>> {};
struct MoodyPlaced : Moody<SingletonMonoBehaviour<MoodyPlaced>> {};
struct MoodyPlain : Moody<Singleton<MoodyPlain>> {};

/// Keeps H from its own Initialize, as a manager that subscribes to another one does.
template <class H>
struct Holder : SingletonMonoBehaviourAutoCreate<Holder<H>> {
    Ref<H> Held;

    void Initialize() override { Held = AsRef(H::Instance()); }
};

struct Tuning : ScriptableSingleton<Tuning> {
    int Speed = 1;

    void Describe(Fields& fields) override { fields("speed", Speed); }
};

class Singletons : public FrameworkTest {
    // The components and the asset type are added here on top of the framework's own. Ledger and
    // MoodyPlain are plain singletons and are not registered.
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        types.Add<Keeper, LocalKeeper, Packaged, SelfAware, Brittle, MoodyMade, MoodyPlaced, Holder<MoodyMade>,
                  Holder<MoodyPlain>, Tuning>();
    }
};

TEST_F(Singletons, APlainOneIsSetUpOnceAndEndsWithTheEngine) {
    Boot();
    const Ref<Ledger> first = Ledger::Instance();
    EXPECT_THAT(Ledger::Instance().Calls, ElementsAre("initialize false", "post true"));
    EXPECT_FALSE(first->IsCreated());

    Restart();
    // The reference empties itself when the engine goes, so holding one does not carry the
    // instance into the next run.
    EXPECT_FALSE(first);
    EXPECT_FALSE(Ledger::HasInstance());
}

TEST_F(Singletons, AnObjectNamedAfterTheClassIsTakenAndOutlivesItsScene) {
    AddFile("First.scene", "children: [{name: Keeper, components: {Keeper: {}}}]");
    AddFile("Second.scene", "children: []");
    Boot();
    Scenes().Load("First");
    const Ref<Keeper> placed = FindComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), placed);

    Scenes().Load("Second");
    RunFrames();
    EXPECT_EQ(Keeper::Instance()->InitializeCount, 1);
}

TEST_F(Singletons, ANamesakeWithoutTheComponentGivesWayToTheTemplateAndItsDerivedClass) {
    AddFile("Prefabs/Keeper.prefab", "components: {LocalKeeper: {}}");
    Boot();
    // An object with the right name but no Keeper on it. The search has to pass over it and use
    // the prefab, whose component is the derived LocalKeeper.
    CreateObject("Keeper");
    EXPECT_TRUE(Keeper::Instance().As<LocalKeeper>());
}

TEST_F(Singletons, AdoptionReplacesTheInstanceAndInitialisesItOnce) {
    Boot();
    EXPECT_EQ(Keeper::Instance()->Name(), "Keeper");
    // An instance already exists by now, so this second component has to displace it.
    const Ref<Keeper> other = CreateObject("Other")->AddComponent<Keeper>();
    other->CreateInitializeEntity();
    // The repeated call must not run Initialize again; the count stays at 1.
    other->CreateInitializeEntity();
    EXPECT_EQ(Keeper::Instance(), other);
    EXPECT_EQ(other->InitializeCount, 1);
}

TEST_F(Singletons, AComponentOneReadsItselfInItsInitializeButIsNotYetThere) {
    Boot();
    EXPECT_EQ(SelfAware::Instance()->Seen, "has false, is true");
    EXPECT_TRUE(SelfAware::HasInstance());
}

TEST_F(Singletons, AFactoryThatThrowsLeavesItToBeTriedAgain) {
    Boot();
    Brittle::CanBeMade = false;
    for (int read = 0; read < 2; ++read)
        EXPECT_THROW(
            try { Brittle::Instance(); } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "not yet");
                // Thrown on so that the surrounding EXPECT_THROW still sees it after the message
                // has been compared.
                throw;
            },
            std::exception);
    EXPECT_FALSE(Brittle::HasInstance());

    Brittle::CanBeMade = true;
    EXPECT_TRUE(Brittle::Instance());
    EXPECT_TRUE(Brittle::HasInstance());
}

/// Two reads that throw leave T to be tried again, and then the same object is set up.
template <class T>
void ExpectTheSameObjectSetUpOnceInitializeSucceeds() {
    SCOPED_TRACE(TypeName<T>());
    T::Reset();
    for (int read = 0; read < 2; ++read)
        EXPECT_THROW(T::Instance(), std::runtime_error);
    EXPECT_FALSE(T::HasInstance());
    // Copied before the successful read, because that read runs Initialize again and assigns Tried
    // anew.
    const auto tried = T::Tried;
    ASSERT_TRUE(tried);

    T::CanStart = true;
    EXPECT_EQ(AsRef(T::Instance()).Get(), tried.Get());
    // Two failed reads and the one that succeeded, all on the same object.
    EXPECT_EQ(tried->InitializeCount, 3);
    EXPECT_TRUE(T::HasInstance());
}

TEST_F(Singletons, AnInitializeThatThrowsLeavesTheHolderAsItWas) {
    Boot();
    // Put in place by hand under the name of its class, since this kind is looked for in the
    // scene. The check near the end confirms that the failures did not swap it for another.
    const Ref<MoodyPlaced> placed = CreateObject("MoodyPlaced")->AddComponent<MoodyPlaced>();
    ExpectTheSameObjectSetUpOnceInitializeSucceeds<MoodyMade>();
    ExpectTheSameObjectSetUpOnceInitializeSucceeds<MoodyPlaced>();
    ExpectTheSameObjectSetUpOnceInitializeSucceeds<MoodyPlain>();
    EXPECT_EQ(MoodyPlaced::Instance(), placed);
    // The failed attempts left no spare objects behind; a fresh one for each read would give
    // three.
    EXPECT_EQ(FindComponents<MoodyMade>().size(), 1u);
}

TEST_F(Singletons, WhatTookHoldOfAnObjectWhoseInitializeThrewHoldsTheInstance) {
    Boot();
    MoodyMade::Reset();
    MoodyPlain::Reset();
    // While MoodyMade is being set up, its holder is created and stores a reference to it, and
    // only then does MoodyMade throw. The reference must stay good, so a retry has to reuse the
    // object.
    MoodyMade::WhileStarting = [] { Holder<MoodyMade>::Instance(); };
    MoodyPlain::WhileStarting = [] { Holder<MoodyPlain>::Instance(); };
    EXPECT_THROW(MoodyMade::Instance(), std::runtime_error);
    EXPECT_THROW(MoodyPlain::Instance(), std::runtime_error);
    const Ref<MoodyMade> heldMade = Holder<MoodyMade>::Instance()->Held;
    const Ref<MoodyPlain> heldPlain = Holder<MoodyPlain>::Instance()->Held;
    ASSERT_TRUE(heldMade);
    ASSERT_TRUE(heldPlain);

    MoodyMade::CanStart = MoodyPlain::CanStart = true;
    EXPECT_EQ(MoodyMade::Instance(), heldMade);
    EXPECT_EQ(&MoodyPlain::Instance(), heldPlain.Get());
    // One failed and one successful attempt. Reading the instance from within the holder did not
    // start a further one.
    EXPECT_EQ(heldMade->InitializeCount, 2);
}

TEST_F(Singletons, MissingDataIsReportedOnce) {
    Boot();
    // Both types are read twice, yet each leaves a single error. The component singleton stays
    // empty, while the data one falls back to an object with its default speed of 1.
    for (int read = 0; read < 2; ++read) {
        EXPECT_FALSE(Packaged::Instance());
        EXPECT_EQ(Tuning::Instance()->Speed, 1);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("No file in \"Resources/Prefabs/\" for singleton named Packaged",
                                          "Can't find resource of Tuning"));
}

TEST_F(Singletons, AnAssetIsLoadedByItsClassName) {
    AddFile("Tuning.asset", "{type: Tuning, speed: 7}");
    Boot();
    EXPECT_EQ(Tuning::Instance()->Speed, 7);
}

}  // namespace

}  // namespace throng

/*
 * Checks how long things live in the engine and in what order they happen: component hooks across
 * scene loads, routines, tweens, signals and queued actions. Nearly all tests write lines to a
 * shared diary and compare it with the expected order, so a line that is absent matters as much as
 * one that is there. Exceptions thrown inside callbacks and routines are collected by the run and
 * read from it afterwards.
 */
#include "engine/event_system.hpp"
#include "engine/main_thread.hpp"
#include "engine/signal.hpp"
#include "engine/tween.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"

namespace orvenda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Writes its node's name and the hook to a diary it holds by reference, so the diary has to
// outlive the component.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : _diary(diary) {}

private:
    void Note(const char* hook) const { _diary.push_back(GetNode().name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    Diary& _diary;
};

class Life : public EngineTest {
protected:
    // The diary is destroyed before the inherited run, and witnesses still write to it while the
    // run stops.
    ~Life() override { run.Stop(); }
    Diary TakeDiary() { return std::exchange(diary, {}); }

    // The line is taken by value: the routine keeps its own copy across the wait, when the
    // caller's argument may be gone.
    Routine Write(std::string line, double after) {
        co_await Seconds(after);
        diary.push_back(line);
    }
    // Waits a frame first, so the exception comes from a resumed routine and not from the call
    // that started it.
    Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error{"broken"};
    }
    Routine Sequence() {
        diary.emplace_back("at once");
        co_await Write("nested", 1);
        co_await Throw();
        co_await tween::Scale(node, 2, 1);
        diary.emplace_back("end");
    }
    // The pause is a local held across both waits, so input comes back only when the routine ends
    // or is dropped. That makes the release of its locals visible from outside.
    Routine PauseInputThen(Action act) {
        const InputPause pause;
        co_await NextFrame{};
        act();
        diary.emplace_back("up to the next wait");
        co_await Seconds(1);
        diary.emplace_back("beyond it");
    }

    Diary diary;
    Node& node = root.AddChild("Node");
    Component& host = node.Add<Component>();
};

TEST_F(Life, SceneIsCreatedWholeBeforeAnythingIsEnabled) {
    Scenes::Current().Register("One", [this](Node& scene) {
        scene.AddChild("a").Add<Witness>(diary);
        Node& hidden = scene.AddChild("b");
        // Hidden before its component is added, so "b" is created but never enabled or started,
        // and later destroyed without a disable.
        hidden.SetActive(false);
        hidden.Add<Witness>(diary);
        Node& lasting = scene.AddChild("c");
        lasting.SurviveSceneLoads();
        lasting.Add<Witness>(diary);
    });
    Scenes::Current().Register("Two", [](Node&) {});

    Scenes::Current().Load("One");
    run.Frame();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a create", "b create", "c create", "a enable", "c enable", "a start", "c start"));

    Scenes::Current().Load("Two");
    run.Frame();
    // "c" is missing here because it survives the load; its quit, disable and destroy follow when
    // the run stops.
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "a destroy", "b destroy"));
    EXPECT_EQ(Scenes::Current().ActiveName(), "Two");

    run.Stop();
    EXPECT_THAT(TakeDiary(), ElementsAre("c quit", "c disable", "c destroy"));
}

TEST_F(Life, RoutineRunsInStepsAndOutlivesAFailureInANestedOne) {
    const RoutineHandle routine = host.StartRoutine(Sequence());
    run.Wait(0.95);
    EXPECT_THAT(TakeDiary(), ElementsAre("at once"));
    // Completes the first second, at which the nested line is written. The 1.1 seconds after it
    // leave room for the frame before the throw and the one-second tween, so "end" shows that the
    // outer routine went on past the failure.
    run.Wait(0.05);
    EXPECT_THAT(TakeDiary(), ElementsAre("nested"));
    run.Wait(1.1);
    EXPECT_THAT(TakeDiary(), ElementsAre("end"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(run.TakeExceptions(), ElementsAre("broken"));
}

TEST_F(Life, RoutineThatEndsItsOwnHostStopsAtItsNextWaitAndReleasesItsLocals) {
    const std::vector<std::function<void(Component&)>> endings{[](Component& own) { own.GetNode().SetActive(false); },
                                                               [](Component& own) { own.GetNode().Destroy(); },
                                                               [](Component& own) { own.StopAllRoutines(); },
                                                               [](Component& own) {
                                                                   // Switching the parent off and straight on again
                                                                   // leaves the host active, yet its routine must not
                                                                   // carry on.
                                                                   own.GetNode().Parent()->SetActive(false);
                                                                   own.GetNode().Parent()->SetActive(true);
                                                               }};
    for (const auto& end : endings) {
        Component& own = root.AddChild("Own").Add<Component>();
        own.StartRoutine(PauseInputThen([&] { end(own); }));
        // The routine runs up to its first wait within StartRoutine, so input is already paused
        // here without a frame.
        EXPECT_FALSE(EventSystem::Current().IsEnabled());
        // Longer than the routine's last wait of one second, so "beyond it" would be in the diary
        // had the routine lived on.
        run.Wait(2);
        EXPECT_THAT(TakeDiary(), ElementsAre("up to the next wait"));
        EXPECT_TRUE(EventSystem::Current().IsEnabled());
    }
}

TEST_F(Life, NodeDestroyedFromItsOwnTweenTakesAllItsWorkAlong) {
    Signal<> signal;
    const Handle<Node> handle = &node;
    signal.Connect(host, [this] { diary.emplace_back("signal"); });
    host.StartRoutine(Write("routine", 1));
    tween::Call(host, 1, [this] { diary.emplace_back("call"); });
    // The first update destroys the node while its tween is running. The signal connection, the
    // routine, the delayed call and this tween's own completion all hang on that node or its
    // component, so none may write, even after two seconds.
    tween::Scale(node, 2, 1).OnUpdate([this] { node.Destroy(); }).OnComplete([this] { diary.emplace_back("tween"); });
    run.Wait(2);
    signal.Emit();
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_THROW(handle->SetActive(true), std::logic_error);
    EXPECT_EQ(run.GetEngine().CountLive().tweens + run.GetEngine().CountLive().routines, 0);
}

TEST_F(Life, SignalSurvivesWhatItsCallbacksDo) {
    // Held by pointer so that a callback can destroy the signal while it is still emitting.
    auto signal = std::make_unique<Signal<int>>();
    Component& other = root.Add<Component>();
    // One callback destroys its own host, disconnects the next listener, connects another and then
    // throws. Emission still has to skip the disconnected one and reach the one that writes "7".
    signal->Connect(host, [&](int) {
        node.Destroy();
        signal->Disconnect(other);
        signal->Connect(root, [this](int) { diary.emplace_back("added meanwhile"); });
        throw std::runtime_error{"broken"};
    });
    signal->Connect(other, [this](int) { diary.emplace_back("disconnected"); });
    signal->Connect(root, [&](int value) {
        diary.push_back(std::to_string(value));
        // Ends the signal in the middle of Emit, so neither the listener after this one nor the
        // one added meanwhile is called.
        signal.reset();
    });
    signal->Connect(root, [this](int) { diary.emplace_back("after the signal's end"); });
    signal->Emit(7);
    EXPECT_THAT(diary, ElementsAre("7"));
    EXPECT_THAT(run.TakeExceptions(), ElementsAre("broken"));
}

TEST_F(Life, QueuedActionsKeepTheirOrderPastAFailure) {
    MainThread::Post([this] { diary.emplace_back("first"); });
    MainThread::Post([] { throw std::runtime_error{"broken"}; });
    MainThread::Post([this] { diary.emplace_back("second"); });
    run.Frame();
    EXPECT_THAT(diary, ElementsAre("first", "second"));
    EXPECT_THAT(run.TakeExceptions(), ElementsAre("broken"));
}

TEST_F(Life, RequiredReferenceGivenNoneIsRefusedByTheBuilderNamingItsType) {
    struct Labelled : Component {
        struct Refs {
            Ref<Text> label;
        };
        explicit Labelled(Refs) {}
    };
    Text* missing = nullptr;
    // The space that ends the expected text pins the whole type name: a longer name that merely
    // starts with Text would not match.
    EXPECT_THAT([&] { node.Add<Labelled>({.label = missing}); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("reference to Text ")));
    Text& label = node.Add<Text>();
    EXPECT_EQ(Ref<Text>{label}.get(), &label);
}

}  // namespace
}  // namespace orvenda

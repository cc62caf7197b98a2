// The remembered component casts must answer exactly as dynamic_cast does, whatever order the
// types are asked in and whatever state the component is in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Hurtable {
    virtual ~Hurtable() = default;
    virtual int Hp() const { return 3; }
};
struct Named {
    virtual ~Named() = default;
    int tag = 7;
};
struct NamedA : Named {};
struct NamedB : Named {};

// Every kind is a template on a row number, so each row of the table meets fresh types that no
// other row (or test) has asked about yet.
template <int N>
class Plain : public Component {};
template <int N>
class Unit : public Behaviour, public Hurtable {};  // interface after the Component: offset > 0
template <int N>
class Front : public Named, public Behaviour, public Hurtable {};  // Component not first: offset < 0
template <int N>
class Sub : public Unit<N> {};
template <int N>
class Twice : public Behaviour, public NamedA, public NamedB {};  // Named is ambiguous
template <int N>
class Hidden : public Behaviour, private Hurtable {};  // Hurtable is private

// One requested type: what the table says, what dynamic_cast says (both as addresses).
struct Ask {
    std::string name;
    std::function<const void*(Component*)> cached;
    std::function<const void*(Component*)> direct;
    std::function<const void*(GameObject&)> viaObject;
    std::function<const void*(GameObject&)> viaObjectDirect;
};
template <typename T>
Ask AskFor(std::string name) {
    return {std::move(name), [](Component* c) -> const void* { return ComponentCast<T>(c); },
            [](Component* c) -> const void* { return dynamic_cast<T*>(c); },
            [](GameObject& o) -> const void* { return o.GetComponent<T>(); },
            [](GameObject& o) -> const void* {
                for (int i = 0; i < o.componentCount(); ++i) {
                    if (T* t = dynamic_cast<T*>(&o.GetComponentAt(i))) return t;
                }
                return nullptr;
            }};
}

template <int N>
std::vector<Ask> Asks() {
    return {AskFor<Hurtable>("Hurtable"),           AskFor<const Hurtable>("const Hurtable"),
            AskFor<Named>("Named"),                 AskFor<NamedA>("NamedA"),
            AskFor<Behaviour>("Behaviour"),         AskFor<Component>("Component"),
            AskFor<Transform>("Transform"),         AskFor<RectTransform>("RectTransform"),
            AskFor<Unit<N>>("Unit"),                AskFor<Sub<N>>("Sub"),
            AskFor<Front<N>>("Front"),              AskFor<Plain<N>>("Plain")};
}

struct Kind {
    std::string name;
    std::function<Component&(GameObject&)> add;
};
template <int N>
std::vector<Kind> Kinds() {
    return {{"Plain", [](GameObject& o) -> Component& { return o.AddComponent<Plain<N>>(); }},
            {"Unit", [](GameObject& o) -> Component& { return o.AddComponent<Unit<N>>(); }},
            {"Front", [](GameObject& o) -> Component& { return o.AddComponent<Front<N>>(); }},
            {"Sub", [](GameObject& o) -> Component& { return o.AddComponent<Sub<N>>(); }},
            {"Twice", [](GameObject& o) -> Component& { return o.AddComponent<Twice<N>>(); }},
            {"Hidden", [](GameObject& o) -> Component& { return o.AddComponent<Hidden<N>>(); }}};
}

// Asks every kind for every type in the given order, on a first object (the table learns) and
// on a second one of the same kind (the table answers), and through GetComponent.
template <int N>
void CheckAll(bool reversed, bool rect) {
    Runtime rt;
    std::vector<Ask> asks = Asks<N>();
    if (reversed) std::reverse(asks.begin(), asks.end());
    for (const Kind& kind : Kinds<N>()) {
        std::vector<GameObject*> objects;
        std::vector<Component*> comps;
        for (int i = 0; i < 3; ++i) {
            GameObject& o = GameObject::Create(kind.name, {.rect = rect});
            objects.push_back(&o);
            comps.push_back(&kind.add(o));
        }
        for (const Ask& ask : asks) {
            for (std::size_t i = 0; i < comps.size(); ++i) {
                SCOPED_TRACE(kind.name + " as " + ask.name + " #" + std::to_string(i));
                EXPECT_EQ(ask.cached(comps[i]), ask.direct(comps[i]));
                EXPECT_EQ(ask.viaObject(*objects[i]), ask.viaObjectDirect(*objects[i]));
                Component* t = &objects[i]->transform();
                EXPECT_EQ(ask.cached(t), ask.direct(t));
            }
        }
    }
}

TEST(ComponentCastTest, MatchesDynamicCastInEveryOrderAndForEveryShapeOfHierarchy) {
    CheckAll<1>(false, false);
    CheckAll<2>(true, false);
    CheckAll<3>(false, true);
}

TEST(ComponentCastTest, SpotChecksOfTheTableAgainstKnownAnswers) {
    Runtime rt;
    GameObject& o = GameObject::Create("O");
    auto& front = o.AddComponent<Front<10>>();
    auto& twice = o.AddComponent<Twice<10>>();
    auto& hidden = o.AddComponent<Hidden<10>>();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ComponentCast<Named>(&front), static_cast<Named*>(&front));
        EXPECT_EQ(ComponentCast<Hurtable>(&front), static_cast<Hurtable*>(&front));
        EXPECT_EQ(ComponentCast<Named>(&twice), nullptr);
        EXPECT_EQ(ComponentCast<NamedA>(&twice), static_cast<NamedA*>(&twice));
        EXPECT_EQ(ComponentCast<Hurtable>(&hidden), nullptr);
        const Component& cf = front;
        const Hurtable* h = ComponentCast<Hurtable>(&cf);
        EXPECT_EQ(h, static_cast<const Hurtable*>(&front));
        EXPECT_EQ(o.GetComponent<Hurtable>(), static_cast<Hurtable*>(&front));
        EXPECT_EQ(o.GetComponents<Named>(), (std::vector<Named*>{static_cast<Named*>(&front)}));
        EXPECT_EQ(ComponentCast<Hurtable>(static_cast<Component*>(nullptr)), nullptr);
    }
}

// A component asks for itself while its own constructors and destructors run: the object is then
// only the base being built or torn down, and dynamic_cast says so; the table must not answer for
// the finished type.
struct Probe : Behaviour {
    static inline std::vector<bool> seen;
    Probe() { seen.push_back(ComponentCast<Hurtable>(this) != nullptr); }
    ~Probe() override { seen.push_back(ComponentCast<Hurtable>(this) != nullptr); }
};
struct ProbeHurtable : Probe, Hurtable {};

TEST(ComponentCastTest, ConstructionAndDestructionAreAnsweredByTheBaseBeingBuilt) {
    Probe::seen.clear();
    {
        Runtime rt;
        GameObject& a = GameObject::Create("A");
        auto& first = a.AddComponent<ProbeHurtable>();
        EXPECT_EQ(ComponentCast<Hurtable>(&first), static_cast<Hurtable*>(&first));  // learnt
        GameObject& b = GameObject::Create("B");
        b.AddComponent<ProbeHurtable>();
        ProbeHurtable loose;  // never attached: no type record
        EXPECT_EQ(ComponentCast<Hurtable>(&loose), static_cast<Hurtable*>(&loose));
        Destroy(b);
        rt.Step();
        EXPECT_EQ(Probe::seen, (std::vector<bool>{false, false, false, false}));
    }
    for (bool s : Probe::seen) EXPECT_FALSE(s);
}

// Look-ups on objects that share a run of component types are answered from what an earlier
// look-up on any of them learnt; each change to one object's list must show in its own answers
// at once and leave the others' alone.
template <typename T>
std::vector<T*> WalkAll(GameObject& o) {
    std::vector<T*> out;
    for (int i = 0; i < o.componentCount(); ++i) {
        if (T* t = dynamic_cast<T*>(&o.GetComponentAt(i))) out.push_back(t);
    }
    return out;
}

void ExpectLookUpsMatchAWalk(const std::vector<GameObject*>& objects, const std::string& step) {
    std::vector<Ask> asks = Asks<30>();
    for (int pass = 0; pass < 2; ++pass) {  // the first pass may learn, the second reads
        for (GameObject* o : objects) {
            for (const Ask& ask : asks) {
                SCOPED_TRACE(step + ": '" + o->name + "' asked for " + ask.name);
                EXPECT_EQ(ask.viaObject(*o), ask.viaObjectDirect(*o));
            }
            SCOPED_TRACE(step + ": '" + o->name + "' asked for all");
            EXPECT_EQ(o->GetComponents<Hurtable>(), WalkAll<Hurtable>(*o));
            EXPECT_EQ(o->GetComponents<Named>(), WalkAll<Named>(*o));
            EXPECT_EQ(o->GetComponents<Unit<30>>(), WalkAll<Unit<30>>(*o));
        }
    }
}

TEST(ComponentCastTest, LookUpsFollowEachChangeToTheListOfTheirOwnObject) {
    Runtime rt;
    auto make = [](const char* name) -> GameObject& {
        GameObject& o = GameObject::Create(name);
        o.AddComponent<Plain<30>>();
        o.AddComponent<Sub<30>>();  // Hurtable and Unit through a derived type
        return o;
    };
    GameObject& a = make("A");
    GameObject& b = make("B");
    std::vector<GameObject*> all{&a, &b};
    ExpectLookUpsMatchAWalk(all, "two objects alike");

    a.AddComponent<Front<30>>();  // a miss of Named learnt before must not stick to A
    ExpectLookUpsMatchAWalk(all, "A gained a Front");

    Destroy(a.GetComponent<Sub<30>>());
    ExpectLookUpsMatchAWalk(all, "A's Sub marked for destruction");  // still there until teardown
    rt.Step();
    EXPECT_EQ(a.GetComponent<Unit<30>>(), nullptr);
    ExpectLookUpsMatchAWalk(all, "A's Sub torn down");

    GameObject& copy = Instantiate(a);
    copy.name = "Copy of A";
    all.push_back(&copy);
    EXPECT_NE(copy.GetComponent<Hurtable>(), a.GetComponent<Hurtable>());
    ExpectLookUpsMatchAWalk(all, "A copied");

    // An object kept for reuse: switched off, given a component, switched on again.
    b.SetActive(false);
    b.AddComponent<Unit<30>>();
    b.SetActive(true);
    ExpectLookUpsMatchAWalk(all, "B reused with one more");

    Destroy(copy.GetComponent<Plain<30>>());
    copy.AddComponent<Plain<30>>();
    ExpectLookUpsMatchAWalk(all, "the copy's Plain marked, another added");
    rt.Step();  // the same length as before the add, in another order
    ExpectLookUpsMatchAWalk(all, "the copy's Plain moved to the end");
}

// A destructor that looks up its own object while its component is being taken out of the list
// sees the list as it stands, not an answer learnt for the list before.
struct LooksUpWhenGone : Behaviour {
    static inline std::vector<const void*> seen;
    ~LooksUpWhenGone() override { seen.push_back(gameObject().GetComponent<Hurtable>()); }
};

TEST(ComponentCastTest, ALookUpFromADestructorMidRemovalFindsWhatIsLeft) {
    LooksUpWhenGone::seen.clear();
    Runtime rt;
    GameObject& o = GameObject::Create("O");
    auto& gone = o.AddComponent<LooksUpWhenGone>();
    auto& unit = o.AddComponent<Unit<31>>();
    ASSERT_EQ(o.GetComponent<Hurtable>(), static_cast<Hurtable*>(&unit));  // learnt: third in the list
    Destroy(gone);
    rt.Step();
    EXPECT_EQ(LooksUpWhenGone::seen, (std::vector<const void*>{static_cast<Hurtable*>(&unit)}));
    EXPECT_EQ(o.GetComponent<Hurtable>(), static_cast<Hurtable*>(&unit));
    EXPECT_EQ(o.componentCount(), 2);
}

// Each runtime answers for its own modules, even at an address an earlier runtime used.
struct ModuleA : RuntimeModule {};
struct ModuleB : RuntimeModule {};

TEST(ComponentCastTest, ModuleLookupFollowsAddedModulesAndNewRuntimes) {
    for (int round = 0; round < 2; ++round) {
        Runtime rt;
        EXPECT_EQ(rt.FindModule<ModuleA>(), nullptr);
        EXPECT_EQ(rt.FindModule<ModuleA>(), nullptr);
        ModuleA& a = rt.Module<ModuleA>();
        EXPECT_EQ(rt.FindModule<ModuleA>(), &a);
        EXPECT_EQ(rt.FindModule<ModuleB>(), nullptr);
        ModuleB& b = rt.AddModule(std::make_unique<ModuleB>());
        EXPECT_EQ(rt.FindModule<ModuleB>(), &b);
        EXPECT_EQ(rt.FindModule<ModuleA>(), &a);
        EXPECT_EQ(rt.FindModule<RuntimeModule>(), static_cast<RuntimeModule*>(&a));
    }
}

}  // namespace

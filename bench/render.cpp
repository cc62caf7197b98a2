// Rendering cost: the headless output phase with many sprites and particle systems, and a
// software frame of the same scene, each beside its older path. Prints figures only.
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

void BuildCrowd(int sprites, int effects) {
    Sprites::Register(SpriteDef{.name = "bench_circle", .shape = SpriteShape::Circle, .pixelSize = {40, 40},
                                .fill = Color::red, .outline = Color::black, .outlineWidth = 4});
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>({.id = "main", .fitWidth = 5.4f});
    for (int i = 0; i < sprites; ++i) {
        auto& o = GameObject::Create("s");
        o.transform().SetPosition({static_cast<float>(i % 50) * 0.2f - 5.0f, static_cast<float>(i / 50) * 0.2f - 9.0f,
                                   static_cast<float>(i % 7)});
        o.AddComponent<SpriteRenderer>({.sprite = "bench_circle", .sortingOrder = i % 5});
    }
    for (int i = 0; i < effects; ++i) {
        auto& o = GameObject::Create("fx");
        o.transform().SetPosition({static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 2.0f, 0});
        o.AddComponent<ParticleSystem>({.duration = 1.0f, .startLifetime = 1.0f, .startSize = 0.1f,
                                        .rateOverTime = 60.0f, .sprite = "bench_circle"});
    }
}

// older:1 gathers every headless pass whether or not anything asks (the path before).
void BM_HeadlessFrame(benchmark::State& state) {
    RenderSystem::gatherEveryHeadlessOutput = state.range(2) != 0;
    Runtime rt;
    BuildCrowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    rt.Step(120);  // particle systems reach their steady count
    for (auto _ : state) rt.Step();
    state.counters["renderers"] = static_cast<double>(state.range(0) + state.range(1));
    RenderSystem::gatherEveryHeadlessOutput = false;
}
BENCHMARK(BM_HeadlessFrame)
    ->ArgNames({"sprites", "effects", "older"})
    ->Args({1000, 0, 1})
    ->Args({1000, 0, 0})
    ->Args({5000, 0, 1})
    ->Args({5000, 0, 0})
    ->Args({1000, 20, 1})
    ->Args({1000, 20, 0})
    ->Unit(benchmark::kMicrosecond);

// older:1 builds every shape, the ones off the screen too (the path before the viewport cull).
void BM_SoftwareFrame(benchmark::State& state) {
    Renderer::cullOutsideView = state.range(1) == 0;
    Runtime rt({.screen = {540, 960}});
    BuildCrowd(static_cast<int>(state.range(0)), 10);
    rt.Step(60);
    SoftwareTarget target(540, 960);
    for (auto _ : state) RenderSystem::Get().DrawFrame(target);
    Renderer::cullOutsideView = true;
}
BENCHMARK(BM_SoftwareFrame)->ArgNames({"sprites", "older"})->Args({500, 1})->Args({500, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

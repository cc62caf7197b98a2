#include "core/helpers/Bezier.h"

#include <cmath>

#include "engine/log/Log.h"

std::vector<engine::Vector3> Bezier::GetBezier(const std::vector<engine::Vector3>& points, float step) {
    std::vector<engine::Vector3> out;
    if (points.size() < 2) return out;
    if (!(step > 0.0f)) {
        engine::LogWarningOnce("bezier-step", "Bezier::GetBezier: step {} is not positive; no points", step);
        return out;
    }
    const int n = static_cast<int>(points.size()) - 1;
    const float z = points.back().z;
    // t advances by adding the step in single precision, as the paths were authored against: 0.01
    // sums to just under 1 after 100 steps, which gives a 101st point just short of the end. A
    // step too small to move t any more ends the walk instead of looping on the same point.
    for (float t = 0.0f; t < 1.0f; ) {
        float x = 0.0f, y = 0.0f;
        for (int k = 0; k <= n; ++k) {
            const float w = Combination(n, k) * std::pow(1.0f - t, static_cast<float>(n - k)) *
                            std::pow(t, static_cast<float>(k));
            x += w * points[static_cast<std::size_t>(k)].x;
            y += w * points[static_cast<std::size_t>(k)].y;
        }
        out.emplace_back(x, y, z);
        const float next = t + step;
        if (!(next > t)) break;
        t = next;
    }
    return out;
}

float Bezier::Combination(int n, int k) { return Factorial(n) / (Factorial(k) * Factorial(n - k)); }

float Bezier::Factorial(int n) {
    float r = 1.0f;
    for (int i = 2; i <= n; ++i) r *= static_cast<float>(i);
    return r;
}

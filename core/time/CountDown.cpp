/*
 * Runs one countdown coroutine per object: Action replaces the one under way, and Count reports,
 * waits and subtracts.
 */
#include "core/time/CountDown.h"

#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

void CountDown::Action(engine::TimeSpan span, OnTime onTime, OnTimeEnd onTimeEnd) {
    // Set before the early return, so a new count also lifts an earlier pause.
    active = true;
    if (!gameObject().activeInHierarchy()) return;
    // Without this stop, the old count would go on reporting beside the new one.
    StopCoroutine(running_);
    running_ = StartCoroutine(Count(span, std::move(onTime), std::move(onTimeEnd)));
}

engine::Routine CountDown::Count(engine::TimeSpan remaining, OnTime onTime, OnTimeEnd onTimeEnd) {
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    // A span of 2.5 seconds reports 2.5, 1.5 and 0.5, then -0.5 and the end; zero or less goes
    // straight to the closing report.
    while (remaining > engine::TimeSpan::Zero) {
        if (onTime) onTime(remaining);
        co_await engine::WaitForSecondsRealtime(1.0f);
        co_await engine::WaitUntil([this] { return active; });
        remaining -= second;
    }
    if (onTime) onTime(remaining);
    if (onTimeEnd) onTimeEnd();
}

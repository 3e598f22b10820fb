/*
 * Keeps the kernel's event sinks under cookies and calls them synchronously for warnings and
 * errors, and holds the process-wide pause hook and the message-identifier format.
 */
#include "kernel/Events.h"

#include <atomic>
#include <cstdio>
#include <vector>

namespace k18599 {

int32_t EventHandling::Connect(IEventSink& sink)
{
    const int32_t cookie = m_nextCookie++;
    m_sinks.emplace(cookie, &sink);
    return cookie;
}

void EventHandling::Disconnect(int32_t cookie)
{
    m_sinks.erase(cookie);
}

template <typename Deliver>
void EventHandling::raise(Deliver deliver)
{
    // A sink may connect or disconnect while it handles the event.
    std::vector<std::pair<int32_t, IEventSink*>> sinks(m_sinks.begin(), m_sinks.end());
    // Cookies rise and the map sorts by them, which gives the order of connection. A sink removed
    // meanwhile is skipped; one added waits for the next event.
    for (const auto& [cookie, sink] : sinks)
        if (m_sinks.count(cookie))
            deliver(*sink);
}

void EventHandling::RaiseWarning(const EventArgument& argument)
{
    raise([&](IEventSink& sink) { sink.DoOnDIN18599KernelWarning(argument); });
}

void EventHandling::RaiseError(const EventArgument& argument)
{
    raise([&](IEventSink& sink) { sink.DoOnDIN18599KernelError(argument); });
}

namespace {
std::atomic<void (*)()> gPauseHook{nullptr};
}  // namespace

void SetPauseHook(void (*hook)())
{
    gPauseHook.store(hook, std::memory_order_relaxed);
}

void Pause()
{
    // A single load, so the pointer tested is the pointer called.
    if (void (*hook)() = gPauseHook.load(std::memory_order_relaxed))
        hook();
}

std::string MessageID(const std::string& category, int number)
{
    char digits[8];
    // The remainder keeps the text within the buffer: 12345 gives 2345.
    std::snprintf(digits, sizeof digits, "%04d", number % 10000);
    return category + "_" + digits;
}

}  // namespace k18599

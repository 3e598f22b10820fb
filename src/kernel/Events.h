#pragma once
// Errors and events of the calculation kernel. The kernel reports warnings and errors to the
// sinks connected to its one event source, synchronously inside the call that raises them; a
// sink may throw, and its exception leaves that call unchanged.

#include <cstdint>
#include <exception>
#include <map>
#include <string>

namespace k18599 {

// Every failure of a kernel operation; the text is German (UTF-8).
class KernelError : public std::exception {
public:
    explicit KernelError(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& Message() const noexcept { return m_message; }

private:
    std::string m_message;
};

// MessageID: category, "_" and four decimal digits ("P2_Calculator_Warning_0021").
struct EventArgument {
    std::string Source;
    std::string MessageText;
    std::string Details;
    std::string MessageID;
};

class IEventSink {
public:
    virtual ~IEventSink() = default;
    virtual void DoOnDIN18599KernelWarning(const EventArgument& argument) = 0;
    virtual void DoOnDIN18599KernelError(const EventArgument& argument) = 0;
};

// The event source shared by every wrapper of one kernel.
class EventHandling {
public:
    // The cookie for Disconnect; never 0.
    int32_t Connect(IEventSink& sink);
    void Disconnect(int32_t cookie);
    std::size_t SinkCount() const { return m_sinks.size(); }

    // Deliver to every sink connected when the event is raised, in the order of connection.
    void RaiseWarning(const EventArgument& argument);
    void RaiseError(const EventArgument& argument);

private:
    template <typename Deliver>
    void raise(Deliver deliver);
    std::map<int32_t, IEventSink*> m_sinks;
    int32_t m_nextCookie = 1;
};

// Long calculations call Pause() between their pieces (a zone's balance, a pass of the process
// chains), so that the host may let its own events through meanwhile. The host's hook must not
// touch the building being calculated; none is installed at first.
void SetPauseHook(void (*hook)());
void Pause();

// The MessageID of a category and a number: "P0_DataModel_Error" and 1 give "P0_DataModel_Error_0001".
std::string MessageID(const std::string& category, int number);

}  // namespace k18599

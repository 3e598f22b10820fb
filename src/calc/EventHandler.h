#pragma once
// The program's sink for the kernel's warnings and errors: it filters them, turns the kernel's
// object identities and English terms into the user's wording, and writes the message to the
// message pane, raises EKernelException or drops it. Errors that are only reported set the
// kernel-error flag, which the kernel calculation step turns into a failed calculation.
// Everything here runs on the GUI thread: kernel events arrive inside the kernel call.

#include "kernel/Events.h"

#include <QString>

class TEventHandler : public k18599::IEventSink {
public:
    void DoOnDIN18599KernelWarning(const k18599::EventArgument& argument) override;
    void DoOnDIN18599KernelError(const k18599::EventArgument& argument) override;

    // Set by a reported kernel error; the text is the first such error since the last clear.
    bool KernelErrorFlag() const { return m_kernelError; }
    const QString& KernelErrorText() const { return m_kernelErrorText; }
    void ClearKernelError();

private:
    bool m_kernelError = false;
    QString m_kernelErrorText;
};

// Source ": " MessageText, and " (" Details ")" when the details add something.
QString ComposeKernelText(const k18599::EventArgument& argument);
// The user's wording of a composed kernel text.
QString MapKernelText(QString text);
// MessageID without its last five characters, and the number of its last four.
QString KernelMessageCategory(const QString& messageId);
int KernelMessageNumber(const QString& messageId);

// While one of these lives no kernel event gives a message or an exception (the kernel's XML
// export runs under one).
class TKernelEventMute {
public:
    TKernelEventMute();
    ~TKernelEventMute();
    TKernelEventMute(const TKernelEventMute&) = delete;
    TKernelEventMute& operator=(const TKernelEventMute&) = delete;

private:
    bool m_previous;
};
bool KernelEventsMuted();

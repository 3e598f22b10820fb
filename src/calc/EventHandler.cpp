#include "calc/EventHandler.h"

#include "calc/KernelIds.h"
#include "calc/KernelLink.h"
#include "platform/os/Errors.h"
#include "platform/os/MOut.h"

namespace {

bool g_muted = false;

struct TTerm {
    const char* Kernel;
    const char* User;
};

// Replaced in this order.
const TTerm Terms[] = {
    {"fP_FloorToGround", "Umfang der Bodenplatte im Erdreich"},
    {"fP_Elevated_Floor", "Umfang der aufgeständerten Bodenplatte"},
    {"fP_Basement", "Umfang des Kellergeschosses"},
    {"in Lighting Domain", "im Beleuchtungsbereich"},
    {"fV_dot_a_Gebdesign", "Va,Geb"},
    {"fF_RLT_design", "Ft,RLT"},
    {"Simple2D", "Berechnungsmodus \"Lichtband\""},
    {"SingleStage_HeatingOnly", "Heizung einstufig"},
    {"MultiStageMin_HeatingOnly", "Heizung minimale Leistung"},
    {"MultiStageMax_HeatingOnly", "Heizung maximale Leistung"},
    {"MultiStageOptimal_HeatingOnly", "Heizung optimale Leistung"},
    {"CombinedMode", "Heizung Simultanbetrieb"},
    {"DHW", "Warmwasser"},
    {"cooling", "Kühlung"},
    {"heating", "Heizung"},
    {"static", "statische"},
    {"by rc-system", "durch WLA"},
    {"demand", "Bedarf"},
    {"(no ", "(kein "},
    {"in linked zone with ID", "in der angeschlossenen Zone"},
    {"()", ""},
    {"ein für die Berechnung notwendiger Wert ist null. (tau_ue)",
     "es müssen auch die Fenster vom unbeheizten Vorbau nach außen eingegeben werden"},
};

// The kinds whose identities kernel messages name, in the order they are mapped.
const TKernelIdKind MappedKinds[] = {TKernelIdKind::Window, TKernelIdKind::Element, TKernelIdKind::Zone,
                                     TKernelIdKind::LightingDomain};

const char* UnknownName(TKernelIdKind kind)
{
    for (const TKernelIdPrefix& entry : KernelIdPrefixes)
        if (entry.Kind == kind)
            return entry.UnknownName;
    return "";
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Replaces every occurrence of needle that is not followed by a further digit, so that "f_1"
// does not eat the start of "f_12".
void ReplaceWholeDigitRun(QString& text, const QString& needle, const QString& by)
{
    qsizetype from = 0;
    while ((from = text.indexOf(needle, from)) >= 0) {
        const qsizetype end = from + needle.size();
        if (end < text.size() && IsDigit(text.at(end))) {
            from = end;
            continue;
        }
        text.replace(from, needle.size(), by);
        from += by.size();
    }
}

// Blanks and control characters only.
bool IsBlank(const std::string& text)
{
    for (unsigned char c : text)
        if (c > ' ')
            return false;
    return true;
}

}  // namespace

// --- Texts -----------------------------------------------------------------------------------

QString ComposeKernelText(const k18599::EventArgument& argument)
{
    // The kernel names the object that reports by its class; the user knows it by what it is.
    QString source = FromKernel(argument.Source);
    if (source == QLatin1String("DIN18599Building"))
        source = QStringLiteral("Gebäude");
    QString text = source + QStringLiteral(": ") + FromKernel(argument.MessageText);
    if (!argument.Details.empty() && argument.Details != argument.MessageText)
        text += QStringLiteral(" (") + FromKernel(argument.Details) + QLatin1Char(')');
    return text;
}

QString MapKernelText(QString text)
{
    for (TKernelIdKind kind : MappedKinds) {
        const QString prefix = QString::fromLatin1(KernelIdPrefix(kind));
        const QString name = QString::fromUtf8(UnknownName(kind));
        qsizetype at;
        while ((at = text.indexOf(prefix)) >= 0) {
            qsizetype end = at + prefix.size();
            while (end < text.size() && IsDigit(text.at(end)))
                ++end;
            if (end > at + prefix.size())
                ReplaceWholeDigitRun(text, text.mid(at, end - at), name);
            else
                text.replace(prefix, prefix.left(prefix.size() - 1));
        }
    }
    for (const TTerm& term : Terms)
        text.replace(QString::fromUtf8(term.Kernel), QString::fromUtf8(term.User));
    return text;
}

QString KernelMessageCategory(const QString& messageId)
{
    return messageId.left(qMax<qsizetype>(0, messageId.size() - 5));
}

int KernelMessageNumber(const QString& messageId)
{
    return messageId.right(4).toInt();
}

// --- Sink ------------------------------------------------------------------------------------

void TEventHandler::DoOnDIN18599KernelWarning(const k18599::EventArgument& argument)
{
    if (g_muted)
        return;
    const QString id = FromKernel(argument.MessageID);
    const QString category = KernelMessageCategory(id);
    const int number = KernelMessageNumber(id);
    if (category == QLatin1String("P58_Calculator_Warning") && number == 1)
        return;
    if (category == QLatin1String("P2_Calculator_Warning") && (number == 22 || number == 30))
        return;
    if (category == QLatin1String("P1_Calculator_Warning") && (number == 6 || number == 7))
        return;
    if (IsBlank(argument.MessageText))
        return;
    const QString text = MapKernelText(ComposeKernelText(argument));
    if (id == QLatin1String("general_error_0002"))
        EKernelException::Throw(text);
    MOut(text, moWarning);
}

void TEventHandler::DoOnDIN18599KernelError(const k18599::EventArgument& argument)
{
    if (g_muted)
        return;
    const QString id = FromKernel(argument.MessageID);
    const QString category = KernelMessageCategory(id);
    const QString message = FromKernel(argument.MessageText);
    if (category == QLatin1String("P7_DataModel_Error"))
        return;
    if (category == QLatin1String("P0_DataModel_Error")) {
        if (message.startsWith(QLatin1String("Eine Exception")))
            return;
        EKernelException::Throw(MapKernelText(ComposeKernelText(argument)));
    }
    if (message.startsWith(QLatin1String("Das Objekt (")) || message.startsWith(QLatin1String("Eine Exception")))
        return;
    const QString text = MapKernelText(ComposeKernelText(argument));
    MOut(text, moError);
    // The calculation step raises the kernel error with this text; the first error of a run
    // says most.
    if (!m_kernelError)
        m_kernelErrorText = text;
    m_kernelError = true;
}

void TEventHandler::ClearKernelError()
{
    m_kernelError = false;
    m_kernelErrorText.clear();
}

// --- Mute ------------------------------------------------------------------------------------

TKernelEventMute::TKernelEventMute() : m_previous(g_muted)
{
    g_muted = true;
}

TKernelEventMute::~TKernelEventMute()
{
    g_muted = m_previous;
}

bool KernelEventsMuted()
{
    return g_muted;
}

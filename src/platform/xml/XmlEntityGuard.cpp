#include "platform/xml/XmlEntityGuard.h"

#include <QUrl>

#include <atomic>
#include <mutex>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

namespace {

thread_local bool t_allowLocalFiles = false;
std::atomic<int> g_refused{0};
xmlExternalEntityLoader g_previousLoader = nullptr;

bool IsLocalFile(const char* url)
{
    if (!url || !*url)
        return false;
    const QString text = QString::fromUtf8(url);
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return true;
    // A path, not an address with a scheme ("http://", "ftp://"); a drive letter is no scheme.
    const int colon = text.indexOf(QLatin1Char(':'));
    const int slash = text.indexOf(QLatin1Char('/'));
    return colon < 0 || (slash >= 0 && slash < colon);
}

xmlParserInputPtr GuardedLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    if (t_allowLocalFiles && IsLocalFile(url))
        return xmlNoNetExternalEntityLoader(url, id, ctxt);
    ++g_refused;
    return nullptr;
}

void CollectError(void* context, xmlErrorPtr error) { static_cast<TXmlErrorScope*>(context)->Record(error); }

}  // namespace

void EnsureXmlGuard()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        g_previousLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(GuardedLoader);
    });
}

int RefusedXmlLoads() { return g_refused.load(); }

TXmlLocalFileScope::TXmlLocalFileScope() : m_previous(t_allowLocalFiles) { t_allowLocalFiles = true; }

TXmlLocalFileScope::~TXmlLocalFileScope() { t_allowLocalFiles = m_previous; }

TXmlErrorScope::TXmlErrorScope()
    : m_previousContext(xmlStructuredErrorContext), m_previousHandler(reinterpret_cast<void*>(xmlStructuredError))
{
    EnsureXmlGuard();
    xmlSetStructuredErrorFunc(this, CollectError);
}

TXmlErrorScope::~TXmlErrorScope()
{
    xmlSetStructuredErrorFunc(m_previousContext, reinterpret_cast<xmlStructuredErrorFunc>(m_previousHandler));
}

void TXmlErrorScope::Record(const _xmlError* error)
{
    if (m_has || !error || error->level < XML_ERR_ERROR)
        return;
    m_has = true;
    m_message = QString::fromUtf8(error->message ? error->message : "").trimmed();
    m_line = error->line;
    // The parser keeps the column in its second number.
    m_column = error->domain == XML_FROM_PARSER ? error->int2 : 0;
    m_code = error->code;
}

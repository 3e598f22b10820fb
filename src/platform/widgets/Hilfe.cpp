#include "platform/widgets/Hilfe.h"

#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/UrlHandler.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

const QString HilfeStartKey = QStringLiteral("Start");

namespace {

struct TZeile {
    const char* key;
    const char* datei;
    const char* anker;
};

// The project window's pages carry their numeric help context: residential pages have their own
// number a thousand further on and share the topic of their page.
const TZeile Zeilen[] = {
    {"Start", "index.html", ""},
    {"2010", "projektfenster.html", "projekt"},
    {"3010", "projektfenster.html", "projekt"},
    {"2048", "projektfenster.html", "grundlagen"},
    {"3048", "projektfenster.html", "grundlagen"},
    {"2070", "projektfenster.html", "gebaeude"},
    {"3070", "projektfenster.html", "gebaeude"},
    {"2014", "projektfenster.html", "zonen"},
    {"3014", "projektfenster.html", "zonen"},
    {"2632", "projektfenster.html", "raeume"},
    {"2500", "projektfenster.html", "beleuchtung"},
    {"2009", "projektfenster.html", "bauteile"},
    {"3009", "projektfenster.html", "bauteile"},
    {"2011", "projektfenster.html", "fenster"},
    {"3011", "projektfenster.html", "fenster"},
    {"2006", "projektfenster.html", "technik"},
    {"3006", "projektfenster.html", "technik"},
    {"2013", "projektfenster.html", "waermebruecken"},
    {"3013", "projektfenster.html", "waermebruecken"},
    {"1079", "projektfenster.html", "oekonomie"},
    {"1080", "projektfenster.html", "sommer"},
    {"1091", "lca.html", ""},
    {"1001", "berichte.html", "berichtseite"},
    {"Sondernachweise", "berechnung.html", "sondernachweise"},
    {"Energieausweis", "energieausweis.html", ""},
    {"Kataloge", "kataloge.html", ""},
    {"Einstellungen", "einstellungen.html", ""},
    {"Standardwerte", "standardwerte.html", ""},
    {"iSFP", "isfp.html", ""},
    {"Editor", "berichte.html", "editor"},
};

QPointer<TfrmHilfe> gFenster;

class THelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        // The key goes to the widget with the focus first: its topic is the one asked for.
        ShowHelpFor(static_cast<QWidget*>(watched));
        return true;
    }
};

}  // namespace

const QList<THilfeThema>& HilfeThemen()
{
    static const QList<THilfeThema> list = [] {
        QList<THilfeThema> l;
        for (const TZeile& z : Zeilen)
            l.append({QString::fromUtf8(z.key), QString::fromUtf8(z.datei), QString::fromUtf8(z.anker)});
        return l;
    }();
    return list;
}

QString HilfeOrdner() { return AppPaths().ResPath + QStringLiteral("Hilfe/"); }

QUrl HilfeUrl(const QString& key)
{
    const QString k = key.isEmpty() ? HilfeStartKey : key;
    for (const THilfeThema& t : HilfeThemen()) {
        if (t.Key != k)
            continue;
        const QString file = HilfeOrdner() + t.Datei;
        if (!QFileInfo::exists(file))
            return {};
        QUrl url = QUrl::fromLocalFile(file);
        if (!t.Anker.isEmpty())
            url.setFragment(t.Anker);
        return url;
    }
    return {};
}

QString HilfeFehltText(const QString& key)
{
    return QStringLiteral("Die Hilfe zum Thema \"") + key + QStringLiteral("\" ist nicht vorhanden.");
}

QString HelpKeyOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString key = w->property("HelpKey").toString();
        if (!key.isEmpty())
            return key;
        if (w->isWindow())
            break;
    }
    return {};
}

void ShowHelp(const QString& key)
{
    QUrl url = HilfeUrl(key);
    if (url.isEmpty()) {
        MOut(HilfeFehltText(key.isEmpty() ? HilfeStartKey : key));
        url = HilfeUrl(HilfeStartKey);
        if (url.isEmpty())
            return;
    }
    // A modal window blocks every window outside it: the help opened from one belongs to it and
    // goes with it. Otherwise it stays open beside the program's windows and does not keep the
    // program running.
    QWidget* modal = QApplication::activeModalWidget();
    if (gFenster && gFenster->parentWidget() != modal) {
        gFenster->close();
        delete gFenster.data();
    }
    if (!gFenster) {
        gFenster = new TfrmHilfe(modal);
        gFenster->setAttribute(Qt::WA_DeleteOnClose);
        gFenster->setAttribute(Qt::WA_QuitOnClose, false);
    }
    gFenster->ShowTopic(url);
    gFenster->show();
    gFenster->raise();
    gFenster->activateWindow();
}

void ShowHelpFor(const QWidget* widget) { ShowHelp(HelpKeyOf(widget)); }

void InstallHelpKey()
{
    static THelpKeyFilter* filter = nullptr;
    if (!filter) {
        filter = new THelpKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

TfrmHilfe* HilfeFenster() { return gFenster.data(); }

TfrmHilfe::TfrmHilfe(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QStringLiteral("Trivelmoranda – Hilfe"));
    resize(820, 640);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* start = new QPushButton(QStringLiteral("Inhalt"), this);
    start->setObjectName(QStringLiteral("btnHilfeInhalt"));
    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    back->setObjectName(QStringLiteral("btnHilfeZurueck"));
    auto* forward = new QPushButton(QStringLiteral("Vor"), this);
    forward->setObjectName(QStringLiteral("btnHilfeVor"));
    bar->addWidget(start);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addStretch();
    layout->addLayout(bar);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("browserHilfe"));
    // Links between the help pages stay in the window; web addresses go to the desktop's browser.
    m_browser->setOpenLinks(false);
    layout->addWidget(m_browser);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(start, &QPushButton::clicked, this, [this] {
        const QUrl url = HilfeUrl(HilfeStartKey);
        if (!url.isEmpty())
            ShowTopic(url);
    });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TfrmHilfe::linkClicked);
}

void TfrmHilfe::ShowTopic(const QUrl& url)
{
    m_browser->setSource(url);
    if (!url.fragment().isEmpty())
        m_browser->scrollToAnchor(url.fragment());
}

QUrl TfrmHilfe::Source() const { return m_browser->source(); }

void TfrmHilfe::linkClicked(const QUrl& url)
{
    const QUrl target = m_browser->source().resolved(url);
    if (target.isLocalFile()) {
        ShowTopic(target);
        return;
    }
    OpenUrl(url);
}

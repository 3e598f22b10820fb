#include "results/ui/LiveAnsicht.h"

#include "charts/DrawGrafik.h"
#include "charts/Grafikwerte.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"

#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Leading and trailing blanks and control characters removed.
QString Trimmed(const QString& s)
{
    int a = 0, b = int(s.size());
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

TMemTable* projektZeile(TProjektDokument* doc)
{
    if (!doc || !doc->PTabellen)
        return nullptr;
    TMemTable& p = doc->PTabellen->ProjektTabelle;
    return p.Active() && !p.IsEmpty() ? &p : nullptr;
}

QString feld(TProjektDokument* doc, const char* name)
{
    TMemTable* p = projektZeile(doc);
    return p && p->FindField(S(name)) ? p->FieldByName(S(name)).AsString() : QString();
}

bool rechnet(const TProjektDokument& doc)
{
    const TBerechnungsModus m = doc.Modus;
    return m == modeGEG || m == modeFree || m == modeKfW || (m == modeExistingBuilding && doc.Optionen.EAWBedarf);
}

TLiveTabellenSchreiber& tabellenSchreiber()
{
    static TLiveTabellenSchreiber schreiber;
    return schreiber;
}

}  // namespace

void TLiveAnsicht::SetTabellenSchreiber(TLiveTabellenSchreiber schreiber) { tabellenSchreiber() = std::move(schreiber); }

TLiveAnsicht::TLiveAnsicht(QDockWidget* chartPanel, QDockWidget* tablePanel, QTextEdit* tableView, QComboBox* grafikCombo,
                           QComboBox* tabelleCombo, std::function<TData*()> catalogue, QObject* parent)
    : QObject(parent), m_chartPanel(chartPanel), m_tablePanel(tablePanel), m_tableView(tableView), m_grafik(grafikCombo),
      m_tabelle(tabelleCombo), m_catalogue(std::move(catalogue))
{
    m_image = new QLabel;
    m_image->setObjectName(S("Image1"));
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_image->setMinimumSize(120, 60);
    m_image->setBackgroundRole(QPalette::Base);
    m_image->setAutoFillBackground(true);
    m_image->installEventFilter(this);
    QWidget* old = m_chartPanel->widget();
    m_chartPanel->setWidget(m_image);
    delete old;
    // A view for reading: no caret, no selection, no focus.
    m_tableView->setReadOnly(true);
    m_tableView->setTextInteractionFlags(Qt::NoTextInteraction);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QComboBox* c : {m_grafik, m_tabelle}) {
        c->installEventFilter(this);
        c->setEnabled(false);
    }
    connect(m_grafik, &QComboBox::activated, this, [this](int i) { choose(m_grafik, "GrafikName", m_grafik->itemText(i)); });
    connect(m_tabelle, &QComboBox::activated, this, [this](int i) { choose(m_tabelle, "TabelleName", m_tabelle->itemText(i)); });
    white();
}

void TLiveAnsicht::fillCombo(QComboBox* combo, const char* field)
{
    const QSignalBlocker block(combo);
    combo->clear();
    TData* data = m_doc && m_catalogue ? m_catalogue() : nullptr;
    combo->setEnabled(data != nullptr);
    if (!data)
        return;
    const TMemTable& t = std::string(field) == "GrafikName" ? data->GrafikTabelle : data->TabellenTabelle;
    combo->addItem(QString());
    if (t.Active() && t.HasStore())
        for (const TRowRef& r : t.Rows())
            combo->addItem(r.Value(S("Bezeichnung")).toString());
    const int i = combo->findText(Trimmed(feld(m_doc, field)));
    combo->setCurrentIndex(std::max(i, 0));
}

void TLiveAnsicht::Bind(TProjektDokument* doc)
{
    m_doc = doc;
    fillCombo(m_grafik, "GrafikName");
    fillCombo(m_tabelle, "TabelleName");
}

void TLiveAnsicht::choose(QComboBox*, const char* field, const QString& name)
{
    TMemTable* p = projektZeile(m_doc);
    if (!p || !p->FindField(S(field)))
        return;
    bool handled = false;
    try {
        TField& f = p->FieldByName(S(field));
        if (f.AsString() == name)
            return;
        // The project window's change handler of the field draws; without one (a project not
        // shown in a window) the selector does.
        handled = bool(f.OnChange);
        const bool editing = p->State() == dsEdit || p->State() == dsInsert;
        if (!editing)
            p->Edit();
        f.SetAsString(name);
        if (!editing)
            p->Post();
    } catch (const std::exception&) {
        return;
    }
    if (!handled)
        NameChanged();
}

void TLiveAnsicht::NameChanged()
{
    if (m_doc && !m_doc->NoCalcFlag)
        ShowLiveResults(*m_doc, m_doc->AktiveVariante);
}

bool TLiveAnsicht::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_image && event->type() == QEvent::Resize) {
        if (m_chartDrawn)
            scale();
        else
            white();
        return false;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo && combo->isEnabled()) {
            combo->setCurrentIndex(0);
            choose(combo, combo == m_grafik ? "GrafikName" : "TabelleName", QString());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TLiveAnsicht::scale()
{
    if (!m_chart.isNull())
        m_image->setPixmap(QPixmap::fromImage(m_chart.scaledToWidth(std::max(1, m_image->width()), Qt::SmoothTransformation)));
}

void TLiveAnsicht::white()
{
    QPixmap white(std::max(1, m_image->width()), std::max(1, m_image->height()));
    white.fill(Qt::white);
    m_image->setPixmap(white);
}

void TLiveAnsicht::ShowLiveResults(TProjektDokument& doc, int aVar)
{
    if (aVar != doc.AktiveVariante)
        return;
    bool chart = false, table = false;
    try {
        TData* data = m_catalogue ? m_catalogue() : nullptr;
        if (data && rechnet(doc)) {
            TGrafikQuelle quelle(doc);
            quelle.EVFaktor = [&doc] { return double(doc.EVFaktor); };
            if (!m_chartPanel->isHidden()) {
                const QString name = Trimmed(feld(&doc, "GrafikName"));
                IGrafikRenderer* renderer = GrafikRenderer();
                const std::optional<TGrafikFuellung> filled =
                    !name.isEmpty() && renderer ? FillGrafik(quelle, data->GrafikTabelle, data->GrafikwerteTabelle, aVar, 0, name)
                                                : std::nullopt;
                if (filled) {
                    // The report's chart, drawn as wide as the panel shows it (at least the chart's
                    // own width) rather than at the report's print width: the same picture for the
                    // panel in a fraction of the time.
                    const int width = std::clamp(int(m_image->width() * m_image->devicePixelRatioF()), GrafikBreite, GrafikPngBreite);
                    const QByteArray png = renderer->RenderPng(filled->Chart, QSize(GrafikBreite, GrafikHoehe(filled->Hoehe, GrafikBreite)),
                                                               QSize(width, GrafikHoehe(filled->Hoehe, width)));
                    QImage image;
                    if (image.loadFromData(png, "PNG")) {
                        m_chart = image;
                        scale();
                        chart = true;
                    }
                }
            }
            if (!m_tablePanel->isHidden()) {
                const QString name = Trimmed(feld(&doc, "TabelleName"));
                const TLiveTabellenSchreiber& schreiber = tabellenSchreiber();
                if (!name.isEmpty() && schreiber) {
                    m_tableView->clear();
                    schreiber(doc, quelle, *data, aVar, name, *m_tableView->document());
                    m_tableView->moveCursor(QTextCursor::Start);
                    m_tableView->verticalScrollBar()->setValue(0);
                    table = true;
                }
            }
        }
    } catch (...) {
        // The live view never interrupts the user's work: a failed draw leaves the fallbacks.
    }
    m_chartDrawn = chart;
    try {
        if (!chart) {
            m_chart = QImage();
            white();
        }
        if (!table)
            m_tableView->clear();
    } catch (...) {
    }
}

/*
 * Turns the field table of LiveFelder() into a flowing row of captioned, read-only edits and fills
 * them from a TLiveAnzeige. The constructor makes one cell per table entry and files its edit, its
 * caption and its first tooltip under the field's name. Clear and Apply walk these maps, so a
 * field added to the table needs no further code here.
 */
#include "app/ui/LiveResultsPanel.h"

#include "app/ui/FlowLayout.h"

#include "model/Stammdatenherkunft.h"
#include "project/LiveErgebnisse.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

QString LiveLabelRichText(const QString& markup)
{
    // Escaping has to come before the replacements; the other way round the inserted tags would be
    // escaped too and appear as text. [SIZE=8] ends as a span with a font size of 8pt.
    QString s = markup.toHtmlEscaped();
    s.replace(QStringLiteral("[SUB]"), QStringLiteral("<sub>")).replace(QStringLiteral("[/SUB]"), QStringLiteral("</sub>"));
    static const QRegularExpression size(QStringLiteral("\\[SIZE=(\\d+)\\]"));
    s.replace(size, QStringLiteral("<span style=\"font-size:\\1pt\">"));
    s.replace(QStringLiteral("[/SIZE]"), QStringLiteral("</span>"));
    return s;
}

TLiveResultsPanel::TLiveResultsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlResults"));
    auto* flow = new TFlowLayout(this);
    // Results computed with invented example rows say so before any figure.
    m_beispiel = new QLabel(kBeispielStempel, this);
    m_beispiel->setObjectName(QStringLiteral("lblBeispielwerte"));
    m_beispiel->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_beispiel->setVisible(false);
    flow->addWidget(m_beispiel);
    for (const auto& [name, label] : LiveFelder()) {
        auto* cell = new QWidget(this);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(1);
        // mid(7) drops the leading "tooledt" of the name, so tooledtAn would give lblAn; this one
        // field gets lblResultsAngf instead.
        auto* caption = new QLabel(LiveLabelRichText(label), cell);
        caption->setTextFormat(Qt::RichText);
        // The area field's label changes with the project kind.
        caption->setObjectName(name == QLatin1String("tooledtAn") ? QStringLiteral("lblResultsAngf")
                                                                   : QStringLiteral("lbl") + name.mid(7));
        auto* edit = new QLineEdit(cell);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(86);
        column->addWidget(caption);
        column->addWidget(edit);
        flow->addWidget(cell);
        m_edits.insert(name, edit);
        m_labels.insert(name, caption);
        m_formHints.insert(name, edit->toolTip());
    }
}

void TLiveResultsPanel::Clear()
{
    m_beispiel->setVisible(false);
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        it.value()->clear();
        it.value()->setToolTip(m_formHints.value(it.key()));
    }
}

void TLiveResultsPanel::Apply(const TLiveAnzeige& a)
{
    m_beispiel->setVisible(BeispielwerteInVerwendung());
    // Every field is written on each call. A name missing from Texte is emptied rather than left
    // with an old figure, and one missing from Hinweise gets back the tooltip recorded by the
    // constructor.
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        const auto text = a.Texte.find(it.key());
        it.value()->setText(text == a.Texte.end() ? QString() : text->second);
        const auto hint = a.Hinweise.find(it.key());
        it.value()->setToolTip(hint == a.Hinweise.end() ? m_formHints.value(it.key()) : hint->second);
    }
    // An empty label means no change: the caption keeps its last text and hint.
    if (!a.lblResultsAngf.isEmpty()) {
        QLabel* area = m_labels.value(QStringLiteral("tooledtAn"));
        area->setText(LiveLabelRichText(a.lblResultsAngf));
        area->setToolTip(a.lblResultsAngfHint);
    }
}

#include "app/ui/MessagePane.h"

#include "calc/Stammdaten.h"
#include "platform/os/MOut.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QFontDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

TMessagePane::TMessagePane(QWidget* parent) : QTextEdit(parent), m_popMeldung(new QMenu(this))
{
    setObjectName(QStringLiteral("reMeldungen"));
    m_popMeldung->setObjectName(QStringLiteral("popMeldung"));
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    m_popMeldung->addAction(QStringLiteral("Löschen"), this, &TMessagePane::MeldungLoeschenClick);
    m_popMeldung->addAction(QStringLiteral("Drucken"), this, &TMessagePane::MeldungDruckenClick);
    m_popMeldung->addAction(QStringLiteral("Schrift..."), this, &TMessagePane::MeldungSchriftClick);
}

QColor TMessagePane::LevelColour(int level)
{
    switch (level) {
    case moWarning:
        return Qt::blue;
    case moError:
        return Qt::red;
    default:
        return Qt::black;
    }
}

const QString TMessagePane::WerteLink = QStringLiteral("trv:werte-eintragen");

bool TMessagePane::AppendLine(const void* owner, int level, const QString& line)
{
    m_lines.append({owner, level, line, level == moError && IstWerteStopp(line)});
    if (!shown(m_lines.last()))
        return false;
    write(m_lines.last());
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    return true;
}

void TMessagePane::write(const TLine& line)
{
    QTextCharFormat format;
    format.setForeground(LevelColour(line.level));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The first line fills the empty paragraph an empty document starts with.
    if (!document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(line.text, format);
    if (line.werte) {
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(WerteLink);
        link.setForeground(Qt::darkBlue);
        link.setFontUnderline(true);
        cursor.insertText(QStringLiteral(" "), format);
        cursor.insertText(kWerteEintragen, link);
    }
}

void TMessagePane::mouseMoveEvent(QMouseEvent* event)
{
    viewport()->setCursor(anchorAt(event->pos()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    QTextEdit::mouseMoveEvent(event);
}

void TMessagePane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && anchorAt(event->pos()) == WerteLink) {
        Q_EMIT WerteEintragen();
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

void TMessagePane::render()
{
    clear();
    for (const TLine& line : std::as_const(m_lines))
        if (shown(line))
            write(line);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TMessagePane::ShowProject(const void* project)
{
    if (project == m_shown)
        return;
    m_shown = project;
    render();
}

void TMessagePane::ClearProject(const void* project)
{
    if (!project)
        return;
    const qsizetype before = m_lines.size();
    m_lines.removeIf([project](const TLine& line) { return line.owner == project; });
    if (m_lines.size() != before && project == m_shown)
        render();
}

void TMessagePane::Reassign(const void* from, const void* to)
{
    bool moved = false;
    for (TLine& line : m_lines)
        if (line.owner == from) {
            line.owner = to;
            moved = true;
        }
    if (moved)
        render();
}

// What the user sees goes; the lines of projects not shown stay theirs.
void TMessagePane::MeldungLoeschenClick()
{
    m_lines.removeIf([this](const TLine& line) { return shown(line); });
    clear();
}

void TMessagePane::MeldungDruckenClick()
{
    QPrinter printer;
    printer.setDocName(QStringLiteral("Trivelmoranda Meldungen"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        document()->print(&printer);
}

void TMessagePane::MeldungSchriftClick()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font(), this);
    if (ok) {
        setFont(chosen);
        document()->setDefaultFont(chosen);
        viewport()->update();
    }
}

void TMessagePane::contextMenuEvent(QContextMenuEvent* event)
{
    m_popMeldung->exec(event->globalPos());
}

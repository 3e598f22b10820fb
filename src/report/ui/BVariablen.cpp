/*
 * Edits a project's user variables in a grid and converts between the grid and the text field that
 * stores them, one line per variable. SetVariablen splits the text and parses each line into a
 * row; Variablen joins the rows again and appends the lines that had no row. The caller sets the
 * text before showing the dialog and reads it back afterwards. Closing passes through done, which
 * takes over an open cell editor, stores the column widths and, after OK, may write names and
 * units as a default file.
 */
#include "report/ui/BVariablen.h"

#include "platform/os/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
const QString Section = QStringLiteral("BVariablen");

// "." is the decimal point of the user's values; "#", ";" and "=" would break the line format.
class TVariablenEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Works on the typed text, not the key code, so the numeric keypad is covered as well. The
    // comma goes in through insert, which also replaces a selection as normal typing would.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString text = event->text();
        if (text == QLatin1String(".")) {
            insert(S(","));
            return;
        }
        if (text == QLatin1String("#") || text == QLatin1String(";") || text == QLatin1String("="))
            return;
        QLineEdit::keyPressEvent(event);
    }
};

// Makes the grid use TVariablenEdit as its cell editor, which is how the key rules reach every
// editable column.
class TVariablenDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new TVariablenEdit(parent);
        edit->setObjectName(S("edtVariable"));
        edit->setFrame(false);
        return edit;
    }
};

}  // namespace

// Splits at the first "=" and the first ";". "Fläche=12,5;m²" has them at 6 and 11, so the value
// is the 4 characters from 7 on. Without "=" the name ends at ";" and the value stays empty. A ";"
// before the "=" belongs to the name: "a;b=c" gives the name "a;b", the value "c" and no unit.
TBVariable ParseBVariable(const QString& line)
{
    TBVariable v;
    const int eq = int(line.indexOf(QLatin1Char('=')));
    const int semi = int(line.indexOf(QLatin1Char(';')));
    v.Name = eq >= 0 ? line.left(eq) : (semi >= 0 ? line.left(semi) : line);
    if (eq >= 0)
        v.Wert = semi > eq ? line.mid(eq + 1, semi - eq - 1) : line.mid(eq + 1);
    if (semi >= 0 && semi > eq)
        v.Einheit = line.mid(semi + 1, 10000);
    return v;
}

QStringList BVariablenZeilen(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(S("\r\n"), S("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A final line break leaves one empty piece, which is no line of its own. Empty lines further
    // up stay, because a line's position decides its row.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TfrmBVariablen::TfrmBVariablen(QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmBVariablen"));
    setWindowTitle(S("Benutzerdefinierte Variablen"));
    auto* layout = new QVBoxLayout(this);
    Grid = new QTableWidget(Zeilen, 4, this);
    Grid->setObjectName(S("StringGrid1"));
    Grid->setHorizontalHeaderLabels({S("Nummer"), S("Bezeichnung"), S("Wert"), S("Einheit")});
    Grid->verticalHeader()->setVisible(false);
    Grid->setItemDelegate(new TVariablenDelegate(Grid));
    for (int r = 0; r < Zeilen; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        // Without the editable flag the number column can't be changed.
        number->setFlags(Qt::ItemIsEnabled);
        Grid->setItem(r, 0, number);
        // Each cell gets its item here, because SetVariablen and Variablen use item() without a
        // null check.
        for (int c = 1; c < 4; ++c)
            Grid->setItem(r, c, new QTableWidgetItem);
    }
    Grid->setColumnWidth(0, 60);
    const int defaults[] = {150, 150, 50};
    const TSettingsStore store;
    for (int c = 1; c < 4; ++c)
        Grid->setColumnWidth(c, store.ReadInteger(Section, QStringLiteral("ColW%1").arg(c), defaults[c - 1]));
    layout->addWidget(Grid, 1);
    cbVorgabe = new QCheckBox(S("als Vorgabe speichern"), this);
    cbVorgabe->setObjectName(S("cbVorgabe"));
    cbVorgabe->setToolTip(S("Bezeichnungen und Einheiten der Variablen als Vorgabe für neue Projekte speichern"));
    layout->addWidget(cbVorgabe);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(S("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(S("btnOK"));
    buttons->addButton(S("Abbruch"), QDialogButtonBox::RejectRole)->setObjectName(S("btnAbbruch"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(480, 560);
}

void TfrmBVariablen::SetVariablen(const QString& text)
{
    const QStringList lines = BVariablenZeilen(text);
    for (int r = 0; r < Zeilen; ++r) {
        const TBVariable v = r < lines.size() ? ParseBVariable(lines[r]) : TBVariable();
        Grid->item(r, 1)->setText(v.Name);
        Grid->item(r, 2)->setText(v.Wert);
        Grid->item(r, 3)->setText(v.Einheit);
    }
    // Empty when there are twenty lines or fewer, so a second call also drops the kept lines of
    // the first.
    m_rest = lines.mid(Zeilen);
}

QString TfrmBVariablen::Variablen() const
{
    QStringList lines;
    // An empty row becomes "=;", which keeps the following variables in their rows when the text
    // is read again.
    for (int r = 0; r < Zeilen; ++r)
        lines << Grid->item(r, 1)->text() + S("=") + Grid->item(r, 2)->text() + S(";") + Grid->item(r, 3)->text();
    lines += m_rest;
    return lines.join(S("\r\n"));
}

QString TfrmBVariablen::VorgabeText() const
{
    QStringList lines;
    for (int r = 0; r < Zeilen; ++r)
        lines << Grid->item(r, 1)->text() + S("=;") + Grid->item(r, 3)->text();
    return lines.join(S("\r\n"));
}

// OK and "Abbruch" both end here, so the column widths are kept in either case. commitData is a
// protected slot of the grid, hence the call by name; it must run before the base closes the
// dialog and the caller reads the cells.
void TfrmBVariablen::done(int result)
{
    // A value still being typed counts.
    if (QWidget* editor = QApplication::focusWidget(); editor && Grid->viewport()->isAncestorOf(editor))
        QMetaObject::invokeMethod(Grid, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    {
        TSettingsStore store;
        store.BeginUpdate();
        for (int c = 1; c < 4; ++c)
            store.WriteInteger(Section, QStringLiteral("ColW%1").arg(c), Grid->columnWidth(c));
        store.EndUpdate();
    }
    // "Abbruch" writes no default.
    if (result == QDialog::Accepted && cbVorgabe->isChecked() && !VorgabeDatei.isEmpty()) {
        QDir().mkpath(QFileInfo(VorgabeDatei).absolutePath());
        // QSaveFile writes to a temporary file and replaces the default only on commit, so a
        // failed write leaves the old one intact.
        QSaveFile f(VorgabeDatei);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(VorgabeText().toUtf8());
            f.commit();
        }
    }
    QDialog::done(result);
}

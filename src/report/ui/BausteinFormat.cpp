/*
 * Turns a set of format bits into check boxes and the boxes back into bits when the dialog closes.
 * The constructor reads the bits; OK and cancel both end in done, which recomputes Format and, if
 * the dialog was accepted with the default box ticked, lets writeDefault copy the same boxes into
 * the catalogue row. Callers must check the result code before they use Format, because it is
 * rewritten on cancel too.
 */
#include "report/ui/BausteinFormat.h"

#include "platform/db/MemTable.h"
#include "platform/widgets/DataSource.h"
#include "report/Berichtauswahl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TfrmBausteinFormat::TfrmBausteinFormat(QWidget* owner, const QString& fileName, TBausteinIcon typ, quint16 format,
                                       TMemTable* bausteine)
    : QDialog(owner), Filename(fileName), Typ(typ), Format(format), m_bausteine(bausteine)
{
    setObjectName(S("frmBausteinFormat"));
    setWindowTitle(S("Baustein-Format"));
    auto* layout = new QVBoxLayout(this);
    auto box = [&](const char* caption, const char* name, bool on) {
        auto* b = new QCheckBox(S(caption), this);
        b->setObjectName(S(name));
        b->setChecked(on);
        layout->addWidget(b);
        return b;
    };
    cbInhalt = box("in &Inhaltsverzeichnis aufnehmen", "cbInhalt", format & bfLinecont);
    cbNeuVor = box("Neue Seite &VOR Baustein beginnen", "cbNeuVor", format & bfNewbefore);
    cbNeuNach = box("Neue Seite &NACH Baustein beginnen", "cbNeuNach", format & bfNewafter);
    cbUeberschrift = box("1. Zeile als Überschrift formatieren", "cbUeberschrift", format & bfHeadline);
    cbVorgabe = box("als Vorgabe speichern", "cbVorgabe", false);
    // Charts, tables and forms bring their own heading.
    cbUeberschrift->setEnabled(typ == icText || typ == icFile);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(S("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(S("btnOK"));
    ok->setDefault(true);
    buttons->addButton(S("Abbruch"), QDialogButtonBox::RejectRole)->setObjectName(S("btnAbbruch"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TfrmBausteinFormat::done(int result)
{
    // A disabled heading box still reports its tick, so a chart row that came in with bfHeadline
    // passes that state on unchanged.
    Format = FormatErgebnis(cbInhalt->isChecked(), cbNeuVor->isChecked(), cbNeuNach->isChecked(),
                            cbUeberschrift->isChecked());
    // "Abbruch" changes nothing, the default included.
    if (result == QDialog::Accepted && cbVorgabe->isChecked() && Typ == icText)
        writeDefault();
    QDialog::done(result);
}

void TfrmBausteinFormat::writeDefault()
{
    // Without an open catalogue the tick for the default has no effect, while the result in Format
    // still stands.
    if (!m_bausteine || !m_bausteine->Active())
        return;
    // Catalogue rows are matched by bare file name, so a full path such as texte/Vorwort.rtf is
    // first cut down to Vorwort.rtf.
    const QString file = QFileInfo(Filename).fileName();
    TryDataAction([&] {
        // Locate runs only when the current row is a different one; if no row carries the name,
        // nothing is written.
        if (m_bausteine->FieldByName(S("Filename")).AsString() != file && !m_bausteine->Locate(S("Filename"), file))
            return;
        m_bausteine->Edit();
        m_bausteine->FieldByName(S("Linecont")).SetAsBoolean(cbInhalt->isChecked());
        m_bausteine->FieldByName(S("Newbefore")).SetAsBoolean(cbNeuVor->isChecked());
        m_bausteine->FieldByName(S("Newafter")).SetAsBoolean(cbNeuNach->isChecked());
        m_bausteine->FieldByName(S("Headline")).SetAsBoolean(cbUeberschrift->isChecked());
        m_bausteine->Post();
    });
}

#include "project/ui/VarDialoge.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/Errors.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/VariantOps.h"
#include "project/ui/VarNameValidator.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QLineEdit* NameEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(S(name));
    TVarNameValidator::Apply(edit, maxLength);
    return edit;
}

// OK (the default button, so Enter presses it) and "Abbruch" (Escape).
QHBoxLayout* Buttons(QDialog* dialog, QPushButton*& ok, bool withCancel = true)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok = new QPushButton(S("OK"), dialog);
    ok->setObjectName(S("btnOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    row->addWidget(ok);
    if (withCancel) {
        auto* cancel = new QPushButton(S("Abbruch"), dialog);
        cancel->setObjectName(S("btnCancel"));
        cancel->setAutoDefault(false);
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
        row->addWidget(cancel);
    }
    return row;
}

// The number in the registry value of the name; 0 when it cannot be read.
int NumberOf(const TProjektDokument& doc, const QString& name)
{
    try {
        return VNrOf(doc, name);
    } catch (const EInternException&) {
        return 0;
    }
}

} // namespace

// --- Neue Variante ------------------------------------------------------------------------------

TfrmVarNeu::TfrmVarNeu(const TProjektDokument& doc, QWidget* parent) : QDialog(parent), m_doc(doc)
{
    setObjectName(S("frmVarNeu"));
    setWindowTitle(S("Neue Variante erzeugen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = NameEdit(this, "edtVarNeu", 40);
    m_base = new QComboBox(this);
    m_base->setObjectName(S("VariComboBox"));
    m_base->addItems(doc.VariantenListe);
    m_base->setCurrentIndex(0);
    m_heading = NameEdit(this, "edtVarName", 60);
    m_kurz1 = NameEdit(this, "edtKurz1", 200);
    m_kurz2 = NameEdit(this, "edtKurz2", 200);
    form->addRow(S("Name der neuen Variante"), m_name);
    form->addRow(S("Grundlage"), m_base);
    form->addRow(S("Bezeichnung der Variante im Bericht"), m_heading);
    form->addRow(S("Bau-/Anlagenteile (Kurztext Zeile 1)"), m_kurz1);
    form->addRow(S("Beschreibung (Kurztext Zeile 2)"), m_kurz2);
    layout->addLayout(form);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, ok));
    connect(ok, &QPushButton::clicked, this, &TfrmVarNeu::okClicked);
}

void TfrmVarNeu::okClicked()
{
    if (m_heading->text().isEmpty())
        m_heading->setText(m_name->text());
    if (!VarNameAccepted(m_name->text(), m_heading->text()))
        return;
    Name = m_name->text().trimmed();
    Heading = m_heading->text().trimmed();
    Kurz1 = m_kurz1->text().trimmed();
    Kurz2 = m_kurz2->text().trimmed();
    SourceVariante = NumberOf(m_doc, m_base->currentText());
    accept();
}

// --- Umbenennen -------------------------------------------------------------------------------

TfrmVarName::TfrmVarName(const QString& oldName, const QString& oldHeading, QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmVarName"));
    setWindowTitle(S("Variante umbenennen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* oldNameEdit = new QLineEdit(oldName, this);
    oldNameEdit->setObjectName(S("edtVarAlt"));
    oldNameEdit->setReadOnly(true);
    auto* oldHeadingEdit = new QLineEdit(oldHeading, this);
    oldHeadingEdit->setObjectName(S("edtNameAlt"));
    oldHeadingEdit->setReadOnly(true);
    m_name = NameEdit(this, "edtVarNeu", 40);
    m_name->setText(oldName);
    m_heading = NameEdit(this, "edtNameNeu", 60);
    m_heading->setText(oldHeading);
    form->addRow(S("alter Name der Variante"), oldNameEdit);
    form->addRow(S("alte Bezeichnung der Variante im Bericht"), oldHeadingEdit);
    form->addRow(S("neuer Name der Variante"), m_name);
    form->addRow(S("neue Bezeichnung der Variante im Bericht"), m_heading);
    layout->addLayout(form);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, ok));
    connect(ok, &QPushButton::clicked, this, &TfrmVarName::okClicked);
}

void TfrmVarName::okClicked()
{
    if (!VarNameAccepted(m_name->text(), m_heading->text()))
        return;
    NewName = m_name->text().trimmed();
    NewHeading = m_heading->text().trimmed();
    accept();
}

// --- Kurztexte ------------------------------------------------------------------------------

TfrmVarKurz::TfrmVarKurz(TMemTable& varianten, QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmVarKurz"));
    setWindowTitle(S("Kurztexte zur Variante"));
    m_source = new TDataSource(&varianten, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Angaben für \"Modernisierungsvorschlag\" im Energieausweis:"), this));
    auto* form = new QFormLayout;
    auto edit = [&](const char* field, const QString& caption) {
        auto* e = new TDBEdit(this);
        e->setObjectName(S("dbedt") + S(field));
        e->SetDataSource(m_source);
        e->SetDataField(S(field));
        form->addRow(caption, e);
    };
    edit("KBesch1", S("Bau-/Anlagenteile"));
    edit("KBesch2", S("Beschreibung"));
    layout->addLayout(form);
    layout->addWidget(new QLabel(S("Texte für Ausgabe in Textbausteinen (Variablen 953 bis 959):"), this));
    form = new QFormLayout;
    for (int line = 3; line <= 8; ++line)
        edit(QStringLiteral("KBesch%1").arg(line).toLatin1().constData(), QStringLiteral("Zeile %1").arg(line));
    auto* memo = new TDBMemo(this);
    memo->setObjectName(S("dbmemoLText"));
    memo->setToolTip(S("freie Beschreibung für Variable 959"));
    memo->SetDataSource(m_source);
    memo->SetDataField(S("LText"));
    form->addRow(memo);
    layout->addLayout(form);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, ok));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// --- Kombinieren ------------------------------------------------------------------------------

TfrmVarKombi::TfrmVarKombi(const TProjektDokument& doc, QWidget* parent) : QDialog(parent), m_doc(doc)
{
    setObjectName(S("frmVarKombi"));
    setWindowTitle(S("Varianten kombinieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        S("Varianten, aus denen die bauphysikalischen Änderungen in die Kombination übernommen werden:"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(S("VarListBox"));
    for (const QString& name : doc.VariantenListe.mid(1)) {
        auto* item = new QListWidgetItem(name, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(m_list);
    auto combo = [&](const char* name, const char* caption) {
        layout->addWidget(new QLabel(S(caption), this));
        auto* c = new QComboBox(this);
        c->setObjectName(S(name));
        c->addItems(doc.VariantenListe);
        c->setCurrentIndex(0);
        layout->addWidget(c);
        return c;
    };
    m_anl = combo("AnlComboBox", "Variante, aus der die Anlagentechnik in die Kombination übernommen wird:");
    m_pv = combo("PVComboBox", "Variante, aus der die PV-Anlage in die Kombination übernommen wird:");
    auto* form = new QFormLayout;
    m_name = NameEdit(this, "edtVarNeu", 40);
    m_heading = NameEdit(this, "edtVarName", 60);
    form->addRow(S("Name der neuen Variante"), m_name);
    form->addRow(S("Bezeichnung der Variante im Bericht"), m_heading);
    layout->addLayout(form);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, ok));
    connect(ok, &QPushButton::clicked, this, &TfrmVarKombi::okClicked);
}

void TfrmVarKombi::okClicked()
{
    if (m_heading->text().isEmpty())
        m_heading->setText(m_name->text());
    if (!VarNameAccepted(m_name->text(), m_heading->text()))
        return;
    Ticked.clear();
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            Ticked << m_list->item(i)->text();
    EnergieVariante = NumberOf(m_doc, m_anl->currentText());
    PVVariante = NumberOf(m_doc, m_pv->currentText());
    Name = m_name->text().trimmed();
    Heading = m_heading->text().trimmed();
    accept();
}

// --- Aktivieren -------------------------------------------------------------------------------

TfrmVarAktiv::TfrmVarAktiv(const QList<QPair<QString, bool>>& flags, QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmVarAktiv"));
    setWindowTitle(S("Varianten aktivieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Varianten für Bericht ein- oder ausschalten:"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(S("cblbVarAktiv"));
    for (const auto& [name, active] : flags) {
        auto* item = new QListWidgetItem(name, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(active ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(m_list);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, ok));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QList<QPair<QString, bool>> TfrmVarAktiv::Flags() const
{
    QList<QPair<QString, bool>> flags;
    for (int i = 0; i < m_list->count(); ++i)
        flags.append({m_list->item(i)->text(), m_list->item(i)->checkState() == Qt::Checked});
    return flags;
}

// --- Reihenfolge ------------------------------------------------------------------------------

TfrmVarSort::TfrmVarSort(const QStringList& names, std::function<bool(QStringList&, int, int)> move, QWidget* parent)
    : QDialog(parent), m_names(names), m_move(std::move(move))
{
    setObjectName(S("frmVarSort"));
    setWindowTitle(S("Varianten-Reihenfolge ändern"));
    // Only OK ends the dialog: the order is taken in any case.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Reihenfolge der Varianten durch ziehen mit der Maus festlegen..."), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(S("ListBox"));
    m_list->setDragEnabled(true);
    m_list->setAcceptDrops(true);
    m_list->setDragDropMode(QAbstractItemView::DragDrop);
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_list);
    QPushButton* ok = nullptr;
    layout->addLayout(Buttons(this, ok, false));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    fill();
}

void TfrmVarSort::fill()
{
    m_list->clear();
    m_list->addItems(m_names);
}

void TfrmVarSort::DropAt(int start, int end)
{
    StartLine = start;
    EndLine = end;
    if (m_move && m_move(m_names, start, end)) {
        fill();
        m_list->setCurrentRow(std::min(end, int(m_names.size()) - 1));
    }
}

bool TfrmVarSort::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            StartLine = m_list->indexAt(pos).row();
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // Only names of this list are taken.
            if (drag->source() == m_list)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->source() != m_list || StartLine < 0)
                return true;
            const int height = std::max(1, m_list->sizeHintForRow(0));
            const int top = m_list->indexAt(QPoint(0, 0)).row();
            DropAt(StartLine, drop->position().toPoint().y() / height + std::max(0, top));
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

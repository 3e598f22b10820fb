#include "zones/cad/ui/SetWallProperties.h"

#include "zones/cad/QorSettingsChecks.h"
#include "zones/cad/ui/QorEnhEdit.h"
#include "zones/cad/ui/QorGuiTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

TQorEnhEdit* numberEdit(QWidget* parent, const char* name, const char* display, const char* edit)
{
    auto* e = new TQorEnhEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetAlignment(Qt::AlignRight);
    e->SetMaskMode(mmNumeric);
    e->SetNumDisplayMask(QString::fromLatin1(display));
    e->SetNumEditMask(QString::fromLatin1(edit));
    return e;
}

} // namespace

TfrmSetWallProperties::TfrmSetWallProperties(QWidget* parent) : QDialog(parent)
{
    m_Caption = QStringLiteral("Bearbeiten Wanddaten");
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    edtHeight = numberEdit(this, "edtHeight", "#,##0.00", "#0.00");
    edtThickness = numberEdit(this, "edtThickness", "#,##0", "#0");
    cmbWallType = new QComboBox(this);
    cmbWallType->setObjectName(QStringLiteral("cmbWallType"));
    cmbWallType->addItems(WallTypeItems());
    cmbWallType->setCurrentIndex(wtNone);
    memNotes = new QPlainTextEdit(this);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    chkSetAll = new QCheckBox(QStringLiteral("Auf alle Wände anwenden"), this);
    chkSetAll->setObjectName(QStringLiteral("chkSetAll"));
    grid->addWidget(new QLabel(QStringLiteral("Höhe [m]"), this), 0, 0);
    grid->addWidget(edtHeight, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wanddicke [cm]"), this), 1, 0);
    grid->addWidget(edtThickness, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wandtyp"), this), 2, 0);
    grid->addWidget(cmbWallType, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bemerkung"), this), 3, 0, Qt::AlignTop);
    grid->addWidget(memNotes, 3, 1);
    grid->addWidget(chkSetAll, 4, 1);
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Abbruch"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSetWallProperties::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSetWallProperties::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        setWindowTitle(m_Caption);
        edtHeight->SetAsDouble(m_Height);
        edtThickness->SetAsInteger(WallThicknessCm(m_Thickness));
        cmbWallType->setCurrentIndex(WallTypeOf(m_Thickness, m_IsOuterwall));
        // The notes are plain text: a path like "C:\temp\neu" stays as it is.
        memNotes->setPlainText(m_Notes);
    }
    QDialog::showEvent(event);
}

void TfrmSetWallProperties::btnOKClick()
{
    edtHeight->ModifyComplete();
    edtThickness->ModifyComplete();
    const TWallPropsResult r = CheckWallProps(
        {edtHeight->AsDouble(), edtThickness->AsInteger(), static_cast<TWallType>(cmbWallType->currentIndex())});
    if (!r.Valid) {
        if (QWidget* field = findChild<QWidget*>(r.FocusField))
            field->setFocus();
        ErrorMsg(r.Message);
        return;
    }
    m_Height = r.Height;
    m_Thickness = r.Thickness;
    m_IsOuterwall = r.IsOuterwall;
    m_Notes = memNotes->toPlainText();
    m_SetAll = chkSetAll->isChecked();
    accept();
}

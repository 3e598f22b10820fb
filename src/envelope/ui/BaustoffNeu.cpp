#include "envelope/ui/BaustoffNeu.h"

#include "envelope/Baustoffe.h"
#include "envelope/ui/BaustoffDB.h"
#include "platform/widgets/DBControls.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString objectNameOf(const QString& field)
{
    QString name = field;
    name.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return QStringLiteral("dbedt") + name;
}

}  // namespace

TfrmBaustoffNeu::TfrmBaustoffNeu(QWidget* owner, TDataSource* source) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmBaustoffNeu"));
    setWindowTitle(QStringLiteral("neuer Baustoff"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Bitte die Daten für den neuen Baustoff eintragen:"), this));
    auto* form = new QFormLayout;
    const struct {
        const char* field;
        const char* caption;
        const char* hint;
        bool check;
    } controls[] = {
        {"Baustoff", "&Baustoff", "Baustoff-Name", false},
        {"Abkuerzung", "&Abkürzung", "Abkürzung  für Bauteilnamen", false},
        {"Waermeleitfaehigkeit", "λ [W/(m*K)]", "Bemessungswert der Wärmeleitfähigkeit [W/mK]", false},
        {"LAM verwenden", "R verwenden", "", true},
        {"Waermewiderstand", "R [m²K/W]", "", false},
        {"Dichte", "ρ [kg/m³]", "", false},
        {"Waermekapazitaet", "c [kJ/(kg*K)]", "", false},
        {"Diffusion min.", "µ min.", "", false},
        {"Diffusion max.", "µ max.", "", false},
        {"Sd verwenden", "k&onstantes Sd verwenden", "", true},
        {"Sd (const.)", "S&d [m]", "", false},
        {"Kapillar", "kapillaraktiv", "", true},
        {"TWD", "transparente Wärmedämmung", "", true},
        {"gTWD", "g", "", false},
        {"Dicke", "Dicke [mm]", "", false},
        {"ThermRelevant", "thermisch nicht relevant", "", true},
    };
    for (const auto& c : controls) {
        const QString field = QString::fromUtf8(c.field);
        if (c.check) {
            auto* box = new TDBCheckBox(QString::fromUtf8(c.caption), this);
            box->setObjectName(objectNameOf(field));
            box->SetDataSource(source);
            box->SetDataField(field);
            form->addRow(box);
            connect(box, &QCheckBox::toggled, this, &TfrmBaustoffNeu::UpdateDependentEdits);
        } else {
            auto* edit = new TDBEdit(this);
            edit->setObjectName(objectNameOf(field));
            edit->SetDataSource(source);
            edit->SetDataField(field);
            edit->setToolTip(QString::fromUtf8(c.hint));
            form->addRow(QString::fromUtf8(c.caption), edit);
        }
    }
    layout->addLayout(form);
    m_edtDummy = new QLineEdit(this);
    m_edtDummy->setFocusPolicy(Qt::ClickFocus);
    m_edtDummy->setFixedSize(0, 0);
    layout->addWidget(m_edtDummy);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateDependentEdits();
}

TDBEdit* TfrmBaustoffNeu::Edit(const QString& field) const { return findChild<TDBEdit*>(objectNameOf(field)); }
TDBCheckBox* TfrmBaustoffNeu::Check(const QString& field) const
{
    return findChild<TDBCheckBox*>(objectNameOf(field));
}

void TfrmBaustoffNeu::UpdateDependentEdits()
{
    const auto checked = [this](const char* field) {
        const TDBCheckBox* box = Check(QString::fromLatin1(field));
        return box && box->isChecked();
    };
    EnableMaterialEdits(*this, BaustoffEingaben(checked("Sd verwenden"), checked("LAM verwenden"), checked("TWD")));
}

void TfrmBaustoffNeu::done(int result)
{
    // The last edit hands its text to the field before the caller posts.
    m_edtDummy->setFocus();
    for (TDBEdit* e : findChildren<TDBEdit*>())
        e->Commit();
    QDialog::done(result);
}

#include "results/ui/SoWSSimulation.h"

#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString S(const char* text) { return QString::fromUtf8(text); }

TDBEdit* Edit(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* hint = nullptr,
              bool readOnly = false)
{
    auto* e = new TDBEdit;
    e->setObjectName(S("dbedt") + S(field));
    e->Bind(source, S(field));
    if (hint)
        e->setToolTip(S(hint));
    e->setReadOnly(readOnly);
    form->addRow(S(caption), e);
    return e;
}

TDBLookupComboBox* Lookup(QFormLayout* form, TDataSource* source, const char* field, const char* caption,
                          TDataSource* list, const char* hint = nullptr)
{
    auto* c = new TDBLookupComboBox;
    c->setObjectName(S("dblcb") + S(field));
    c->Bind(source, S(field));
    c->SetListSource(list);
    c->SetKeyField(S("ID"));
    c->SetListField(S("Bauteilname"));
    if (hint)
        c->setToolTip(S(hint));
    form->addRow(S(caption), c);
    return c;
}

TDBCheckBox* Check(QFormLayout* form, TDataSource* source, const char* field, const char* caption, const char* name)
{
    auto* c = new TDBCheckBox(S(caption));
    c->setObjectName(S(name));
    c->Bind(source, S(field));
    form->addRow(c);
    return c;
}

}  // namespace

TfrmSoWSSimulation::TfrmSoWSSimulation(TDataSource* raum, TDataSource* aufbau, TDataSource* flaechen, QWidget* parent)
    : QDialog(parent), m_raum(raum), m_flaechen(flaechen)
{
    setObjectName(S("frmSoWSSimulation"));
    setWindowTitle(S("thermische Simulation für sommerlichen Wärmeschutz"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(S("Für die thermische Simulation des Raumes sind Angaben zu den Innenflächen notwendig, "
                               "damit die Wärmekapazität bestimmt werden kann. Die Bauteilaufbauten für die Innenflächen "
                               "müssen bei den Bauteilaufbauten angelegt werden."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* raumBox = new QGroupBox(this);
    auto* form = new QFormLayout(raumBox);
    Edit(form, raum, "Height", "Geschoßhöhe [m]", "Geschoßhöhe des betrachteten Raumes (inkl. Decken)");
    Edit(form, raum, "ABrutto", "Bruttofläche [m²]", "Bruttofläche (inkl. aufgehender Bauteile) des betrachteten Raumes");
    Edit(form, raum, "VNet", "Nettovolumen [m³]", "Nettovolumen (Luftvolumen) des betrachteten Raumes");
    Lookup(form, raum, "CeilingID", "Aufbau Decke", aufbau);
    Lookup(form, raum, "FloorID", "Aufbau Boden", aufbau);
    Lookup(form, raum, "IW1ID", "Aufbau Innenbauteil 1", aufbau);
    Edit(form, raum, "IW1A", "Fläche Innenbauteil 1");
    Lookup(form, raum, "IW2ID", "Aufbau Innenbauteil 2", aufbau);
    Edit(form, raum, "IW2A", "Fläche Innenbauteil 2");
    for (int n = 1; n <= 4; ++n) {
        const QByteArray bid = "BID" + QByteArray::number(n);
        const QByteArray a = "A" + QByteArray::number(n);
        Lookup(form, raum, bid.constData(), QStringLiteral("Bauteil %1").arg(n).toUtf8().constData(), flaechen,
               "Außenbauteil des Raumes für den sommerlichen Wärmeschutz\r\n(nur bei Simulation notwendig!) ");
        Edit(form, raum, a.constData(), "A [m²]", "Fassadenfläche des Bauteils für diesen Raum \r\n(inklusive Fensterfläche)");
    }
    Check(form, raum, "NLuft", "erhöhter Tagluftwechsel (bis n = 3,0 [1/h] möglich)", "dbcbNLuft");
    Edit(form, raum, "Tagluftwechsel", "Tagluftwechsel [1/h]");
    Edit(form, raum, "Nachtluftwechsel", "Nachtluftwechsel [1/h]",
         "mögliche Luftwechselrate Nacht\r\n(nur bei Einsatz einer Lüftungsanlage anzugeben)");
    form->addRow(new QLabel(S("projektierte Luftwechselrate für erhöhte Nachtlüftung"), raumBox));
    Check(form, raum, "bPassiveCooling", "passive Kühlung vorhanden", "dbcbPassiveCooling");
    Edit(form, raum, "Kuehlleistung", "Kühlleistung [kW]", "maximal zur Verfügung stehende Kühlleistung bei passiver Kühlung");
    Check(form, raum, "bIgnoreThinLayers", "dünne Schichten (bis 2mm) werden bei Simulation ignoriert", "dbcbThinLayers");
    m_useSimulation = Check(form, raum, "bUseSimulation", "Nachweis des sommerlichen WS mittels Simulation führen",
                            "cxDBCheckBox2");
    layout->addWidget(raumBox);

    auto* buttons = new QHBoxLayout;
    auto* shadow = new QPushButton(S("Verschattungen..."), this);
    shadow->setObjectName(S("btnShadowing"));
    shadow->setToolTip(S("Verschattungen der Fassade bearbeiten"));
    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    m_btnSimulation = new QPushButton(S("Simulation starten"), this);
    m_btnSimulation->setObjectName(S("btnSimulation"));
    buttons->addWidget(shadow);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(m_btnSimulation);
    layout->addLayout(buttons);
    // "OK" is the Esc button and closes the dialog as cancelled; the room stays in edit state.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnSimulation, &QPushButton::clicked, this, &QDialog::accept);
    connect(shadow, &QPushButton::clicked, this, &TfrmSoWSSimulation::btnShadowClick);
    connect(m_useSimulation, &QCheckBox::toggled, this, &TfrmSoWSSimulation::cxDBCheckBox2Click);
    FormShow();
}

void TfrmSoWSSimulation::FormShow() { cxDBCheckBox2Click(); }

void TfrmSoWSSimulation::cxDBCheckBox2Click() { m_btnSimulation->setEnabled(m_useSimulation->isChecked()); }

void TfrmSoWSSimulation::btnShadowClick()
{
    TfrmShadows dialog(m_raum, m_flaechen, this);
    dialog.exec();
}

TfrmShadows::TfrmShadows(TDataSource* raum, TDataSource* flaechen, QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmShadows"));
    setWindowTitle(S("Verschattungen der Wände/Fenster"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    for (int n = 1; n <= 4; ++n) {
        auto* page = new QWidget(tabs);
        auto* form = new QFormLayout(page);
        const auto f = [n](const char* base) { return (QByteArray(base) + QByteArray::number(n)); };
        TDBLookupComboBox* element = Lookup(form, raum, f("BID").constData(), "Bauteil", flaechen);
        element->setEnabled(false);
        Edit(form, raum, f("A").constData(), "A [m²]", nullptr, true);
        Check(form, raum, f("UseShadows").constData(), "Verschattung für diese Wand ansetzen", f("dbcbUseShadows").constData());
        const std::pair<const char*, const char*> angles[] = {{"AziStart", "Azimutwinkel Anfang"},
                                                              {"AziEnd", "Azimutwinkel Ende"},
                                                              {"HoriStart", "Höhenwinkel Anfang"},
                                                              {"HoriEnd", "Höhenwinkel Ende"}};
        for (const auto& [field, caption] : angles) {
            auto* spin = new TDBSpinEdit(page);
            spin->setObjectName(S("spn") + S(f(field).constData()));
            spin->SetDecimals(0);
            const bool azimuth = QByteArray(field).startsWith("Azi");
            spin->setRange(azimuth ? -90 : 0, 90);
            spin->Bind(raum, S(f(field).constData()));
            form->addRow(S(caption), spin);
        }
        Check(form, raum, f("OrShadows").constData(), "horizontale und vertikale Bedingung getrennt ansetzen",
              f("dbcbOrShadows").constData());
        tabs->addTab(page, QStringLiteral("Wand %1").arg(n));
    }
    layout->addWidget(tabs);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(box);
}

bool ShowSoWSSimulation(TDataSource* raum, TDataSource* aufbau, TDataSource* flaechen, QWidget* parent)
{
    TMemTable* table = raum ? raum->DataSet() : nullptr;
    if (!table || !table->Active() || table->IsEmpty())
        return false;
    if (!raum->Edit())
        return false;
    TfrmSoWSSimulation dialog(raum, aufbau, flaechen, parent);
    const bool start = dialog.exec() == QDialog::Accepted;
    return start && table->FieldByName(QStringLiteral("bUseSimulation")).AsBoolean();
}

#include "envelope/ui/Gtot.h"

#include "envelope/Fenster.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

void addEdit(QWidget* parent, QFormLayout* form, TDataSource* source, const char* field, const char* caption)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QStringLiteral("dbedt") + S(field));
    e->SetDataSource(source);
    e->SetDataField(S(field));
    form->addRow(S(caption), e);
}

}  // namespace

Tfrmgtot::Tfrmgtot(QWidget* owner, TMemTable& fAufbau)
    : QDialog(owner), m_table(fAufbau), m_source(new TDataSource(&fAufbau, this))
{
    setObjectName(QStringLiteral("frmgtot"));
    setWindowTitle(S("Berechnung gtot"));
    auto* layout = new QVBoxLayout(this);
    auto* glas = new QGroupBox(S("Verglasung"), this);
    auto* gf = new QFormLayout(glas);
    addEdit(glas, gf, m_source, "Ug", "Ug [W/(m²K)]");
    addEdit(glas, gf, m_source, "G", "g");
    addEdit(glas, gf, m_source, "tD65", "τD65");
    addEdit(glas, gf, m_source, "rhov", "ρv");
    addEdit(glas, gf, m_source, "rhovs", "ρ'v");
    layout->addWidget(glas);

    auto* schutz = new QGroupBox(S("Sonnenschutzvorrichtung"), this);
    auto* sf = new QFormLayout(schutz);
    dbcbOpeningShading = new TDBComboBox(schutz);
    dbcbOpeningShading->setObjectName(QStringLiteral("dbcbOpeningShading"));
    dbcbOpeningShading->AddItem(S("geschlossene Oberfläche"), 0);
    dbcbOpeningShading->AddItem(S("Lamellen 45° geneigt"), 1);
    dbcbOpeningShading->SetDataSource(m_source);
    dbcbOpeningShading->SetDataField(QStringLiteral("OpeningShading"));
    sf->addRow(S("Oberfläche"), dbcbOpeningShading);
    dbcbPosShading = new TDBComboBox(schutz);
    dbcbPosShading->setObjectName(QStringLiteral("dbcbPosShading"));
    dbcbPosShading->AddItem(S("außen vor der Scheibe"), 0);
    dbcbPosShading->AddItem(S("innen vor der Scheibe"), 1);
    dbcbPosShading->AddItem(S("im Scheibenzwischenraum"), 2);
    dbcbPosShading->SetDataSource(m_source);
    dbcbPosShading->SetDataField(QStringLiteral("PosShading"));
    sf->addRow(S("Lage"), dbcbPosShading);
    addEdit(schutz, sf, m_source, "taueB", "τe,B");
    addEdit(schutz, sf, m_source, "tauvB", "τv,B");
    addEdit(schutz, sf, m_source, "rhoeB", "ρe,B");
    addEdit(schutz, sf, m_source, "rhovB", "ρv,B");
    addEdit(schutz, sf, m_source, "rhoeBs", "ρ'e,B");
    addEdit(schutz, sf, m_source, "rhovBs", "ρ'v,B");
    layout->addWidget(schutz);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
}

// The controls let go of the source while they are whole.
Tfrmgtot::~Tfrmgtot() { delete m_source; }

void Tfrmgtot::done(int result)
{
    if (result == QDialog::Accepted) {
        for (TDBEdit* e : findChildren<TDBEdit*>())
            e->Commit();
        QApplication::processEvents();
        if (!TryDataAction([this] { GtotStep(m_table); }))
            return;
    }
    QDialog::done(result);
}

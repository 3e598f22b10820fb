// The page "Sondernachweise" of the project window: the two special proofs of the project under
// the tabs "Nachweis 1" and "Nachweis 2", with the catalogue buttons of each. A changed field is
// posted at once and judged again on the main window's indicators; nothing is recalculated.

#include "project/ui/Projekt.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/ui/LexSuch.h"
#include "project/Kommandos.h"
#include "results/Sondernachweise.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

void TfrmProjekt::buildSonderPage(QWidget* sheet, QVBoxLayout* layout)
{
    TDataSource* projekt = Source(S("ProjektDataSource"));
    auto* pages = new QTabWidget(sheet);
    pages->setObjectName(S("PageControlSonder"));
    for (int slot = 1; slot <= 2; ++slot) {
        auto* tab = new QWidget;
        tab->setObjectName(QStringLiteral("SonderTabSheet%1").arg(slot));
        auto* form = new QFormLayout(tab);
        const auto field = [slot](const char* base) { return SonderFeld(S(base), slot); };
        const auto bind = [&](auto* control, const QString& f) {
            control->setObjectName(S("dbSonder") + f);
            control->Bind(projekt, f);
            return control;
        };
        auto* name = bind(new TDBEdit(tab), field("Bezeichnung"));
        form->addRow(QStringLiteral("Bezeichnung des Nachweises %1").arg(slot), name);
        auto check = [&](const char* base, const char* caption) {
            auto* box = bind(new TDBCheckBox(S(caption), tab), field(base));
            form->addRow(box);
            return box;
        };
        auto edit = [&](const char* base, const char* caption, int decimals) {
            auto* e = bind(new TDBEdit(tab), field(base));
            if (decimals >= 0)
                e->SetDecimals(decimals);
            form->addRow(S(caption), e);
            return e;
        };
        QList<TDBCheckBox*> boxes;
        QList<TDBEdit*> edits = {name};
        boxes << check("KfW", "Der Nachweis wird für ein Effizienzhaus geführt");
        boxes << check("NoEnEV", "öffentlich-rechtlicher Nachweis wird nicht geführt (z. B. KfW Denkmal)");
        boxes << check("EE", "Es wird der EE-Nachweis nach BEG geführt");
        boxes << check("Ht", "Begrenzung Ht'");
        edits << edit("HtMax", "Maximalwert absolut [W/m²K]", 2);
        edits << edit("HtEnEV", "max. Anteil an Referenzgebäude [%]", -1);
        TDBCheckBox* htRef = check("HtRef", "mit Ht' Referenzgebäude vergleichen");
        htRef->setToolTip(S("Ht' wird mit dem Ht' des Referenzgebäudes verglichen\n"
                            "(ohne die Option wird Ht' mit dem zulässigen Wert nach EnEV verglichen)"));
        boxes << htRef;
        boxes << check("Qp", "Begrenzung Qp\"");
        edits << edit("QpMax", "Maximalwert absolut [kWh/m²a]", 1);
        edits << edit("QpEnEV", "max. Anteil an Referenzgebäude [%]", -1);
        // The mean-U limits belong to non-residential buildings only.
        TDBCheckBox* umean = check("Umean", "Begrenzung der mittleren U-Werte");
        umean->setObjectName(QStringLiteral("dbcbSonderMeanU%1").arg(slot));
        boxes << umean;
        auto* grid = new QWidget(tab);
        grid->setObjectName(QStringLiteral("pnlSonderMeanU%1").arg(slot));
        auto* gl = new QGridLayout(grid);
        gl->setContentsMargins(0, 0, 0, 0);
        gl->addWidget(new QLabel(S("Zonen >= 19°C"), grid), 0, 1);
        gl->addWidget(new QLabel(S("Zonen < 19°C"), grid), 0, 2);
        const char* const rows[] = {"opake Bauteile", "transparente Bauteile", "Vorhangfassaden",
                                    "Lichtband, Lichtkuppel"};
        for (int r = 0; r < 4; ++r) {
            gl->addWidget(new QLabel(S(rows[r]), grid), r + 1, 0);
            for (int c = 0; c < 2; ++c) {
                auto* u = bind(new TDBEdit(grid), SonderUFeld(slot, r + 1 + 4 * c));
                u->SetDecimals(2);
                gl->addWidget(u, r + 1, c + 1);
                edits << u;
            }
        }
        form->addRow(grid);
        m_sonderMeanU << umean << grid;
        auto* note = new QLabel(
            S("Nachweise nach BEG werden automatisch geführt und müssen hier nicht gesondert eingetragen werden! "), tab);
        note->setWordWrap(true);
        form->addRow(note);
        auto* buttons = new QHBoxLayout;
        // The command list wires the buttons to their handlers.
        const std::pair<const char*, const char*> defs[] = {
            {"btnDeleteSonder", "Löschen"}, {"btnDatenbankSonder", "Datenbank"}, {"btnKopierenSonder", "Kopieren"}};
        for (const auto& [objectName, caption] : defs) {
            auto* b = new QPushButton(S(caption), tab);
            b->setObjectName(S(objectName) + QString::number(slot));
            if (const TKommando* k = FindKommando(b->objectName()))
                b->setToolTip(k->Hint);
            buttons->addWidget(b);
        }
        buttons->addStretch();
        form->addRow(buttons);
        for (TDBCheckBox* box : boxes)
            connect(box, &QCheckBox::clicked, this, &TfrmProjekt::sonderChanged);
        for (TDBEdit* e : edits)
            connect(e, &QLineEdit::editingFinished, this, &TfrmProjekt::sonderChanged);
        pages->addTab(tab, QStringLiteral("Nachweis %1").arg(slot));
    }
    m_pcSonder = pages;
    layout->addWidget(pages, 1);
}

int TfrmProjekt::sonderSlot() const { return m_pcSonder && m_pcSonder->currentIndex() == 1 ? 2 : 1; }

void TfrmProjekt::applySonderKind(bool nwg)
{
    for (QWidget* w : std::as_const(m_sonderMeanU))
        w->setVisible(nwg);
}

void TfrmProjekt::sonderChanged()
{
    if (!m_doc || CloseFlag)
        return;
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    if (p.State() != dsEdit && p.State() != dsInsert)
        return;
    if (!TryDataAction([&] { p.Post(); }))
        return;
    m_doc->SetModified(true);
    RefreshLiveResults(m_doc->AktiveVariante);
}

namespace {

// The catalogue of the special proofs, or a message that it is not loaded.
TData* SonderKatalog(IHauptfenster* main)
{
    TData* data = main ? main->Catalogue() : nullptr;
    if (!data || !data->SondernachweisTabelle.Active()) {
        ShowError(S("Die Datenbank der Sondernachweise ist nicht geladen."));
        return nullptr;
    }
    return data;
}

}  // namespace

void TfrmProjekt::btnDatenbankSonderClick()
{
    if (!m_doc)
        return;
    TData* data = SonderKatalog(m_main);
    if (!data)
        return;
    TfrmLexSuch search(this);
    search.LexikonTabelle = &data->SondernachweisTabelle;
    search.LexikonFeld = S("Bezeichnung");
    search.EintragLabel->setText(S("Sondernachweis:"));
    if (search.exec() != QDialog::Accepted)
        return;
    TMemTable& p = m_doc->PTabellen->ProjektTabelle;
    TryDataAction([&] {
        if (p.State() != dsEdit && p.State() != dsInsert)
            p.Edit();
        SondernachweisAusKatalog(data->SondernachweisTabelle, p, sonderSlot());
    });
    QApplication::processEvents();
    sonderChanged();
}

void TfrmProjekt::btnDeleteSonderClick()
{
    if (!m_doc)
        return;
    TryDataAction([&] { SondernachweisLoeschen(m_doc->PTabellen->ProjektTabelle, sonderSlot()); });
    QApplication::processEvents();
    sonderChanged();
}

void TfrmProjekt::btnKopierenSonderClick()
{
    if (!m_doc)
        return;
    TData* data = SonderKatalog(m_main);
    if (!data)
        return;
    TryDataAction([&] {
        SondernachweisKopieren(m_doc->PTabellen->ProjektTabelle, sonderSlot(), data->SondernachweisTabelle);
    });
}

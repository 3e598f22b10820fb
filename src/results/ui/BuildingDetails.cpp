/*
 * Builds a modal window that shows detail results in four tabs: building, reference building,
 * absolute difference and percentage difference. Each tab pairs a scrolling grid with a one-row
 * footer grid for the totals, which takes over the horizontal scroll position. The constructor
 * only builds the widgets; the first show, and later each change in a combo box, runs ShowResults,
 * which gets the rows from the Detail functions and hands them to fillGrid tab by tab. The two
 * derived windows choose the kind of result, and the zone window also supplies the zones to
 * evaluate.
 */
#include "results/ui/BuildingDetails.h"

#include "kernel/Objects.h"
#include "platform/os/Numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The literals hold umlauts such as in "März", so they are decoded explicitly as UTF-8.
QString S(const char* text) { return QString::fromUtf8(text); }

const QStringList& Spalten()
{
    // The order is the column order: the three text columns come first, "Jahr" sits at index 3 and
    // the months follow it. fillGrid addresses columns by these positions.
    static const QStringList names = {S("Bezeichnung"), S("Formel"), S("Einheit"), S("Jahr"), S("Jan"), S("Feb"),
                                      S("März"),        S("April"),  S("Mai"),     S("Juni"), S("Juli"), S("Aug"),
                                      S("Sept"),        S("Okt"),    S("Nov"),     S("Dez")};
    return names;
}

// Red for negative, green for positive. For 0 the colour is invalid, which callers test with
// isValid() so that the item keeps its default text colour.
QColor Farbe(int vorzeichen)
{
    if (vorzeichen < 0)
        return QColor(255, 0, 0);
    if (vorzeichen > 0)
        return QColor(0, 128, 0);
    return QColor();
}

// Restores the arrow cursor when the fill ends, also by an error.
struct TWarteCursor {
    // Qt stacks override cursors, so each one set here has to be matched by exactly one restore.
    TWarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWarteCursor() { QApplication::restoreOverrideCursor(); }
};

// Used for grids and footers alike, so both start with the same columns and widths; only the
// header row differs.
QTableWidget* NeuesGitter(QWidget* parent, const QString& name, bool kopf)
{
    auto* grid = new QTableWidget(0, DetailSpalten, parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    // With sorting on, setItem could move a row while it is still being filled, and later cells
    // would land in the wrong row.
    grid->setSortingEnabled(false);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setSectionsMovable(false);
    // The user cannot resize columns, since a changed width in the grid would no longer line up
    // with the footer below it.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setVisible(kopf);
    grid->setHorizontalHeaderLabels(Spalten());
    for (int c = 0; c < DetailSpalten; ++c)
        grid->setColumnWidth(c, c == 0 ? 150 : c == 1 ? 75 : c == 2 ? 55 : 70);
    return grid;
}

}  // namespace

TfrmDetailErgebnisse::TfrmDetailErgebnisse(QWidget* parent, TDetailArt art,
                                           std::shared_ptr<k18599::DIN18599Building> building,
                                           std::shared_ptr<k18599::DIN18599Building> ref, bool nwg)
    : QDialog(parent), m_art(art), m_Building(std::move(building)), m_RefBuilding(std::move(ref)), m_nwg(nwg)
{
    // Closing only hides the window; the object lives on until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(S("Ergebnistyp"), this));
    m_typ = new QComboBox(this);
    m_typ->setObjectName(S("cxcbTyp"));
    for (const TDetailTypEintrag& e : DetailTypen(art))
        m_typ->addItem(e.Text, e.Wert);
    top->addWidget(m_typ);
    top->addWidget(new QLabel(S("Auswahl"), this));
    m_auswahl = new QComboBox(this);
    m_auswahl->setObjectName(S("cxcbAuswahl"));
    m_auswahl->addItem(S("Alles"), 0);
    top->addWidget(m_auswahl);
    top->addWidget(new QLabel(
        S("(gem. DIN 18599-1 ist Endenergie auf den Brennwert und Primärenergie auf den Heizwert bezogen)"), this));
    top->addStretch();
    layout->addLayout(top);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(S("cxPageControl1"));
    const char* const captions[] = {"Gebäude", "Referenzgebäude", "Differenz Referenzgebäude - Gebäude absolut",
                                    "Differenz Referenzgebäude - Gebäude Prozent"};
    for (int i = 0; i < 4; ++i) {
        auto* tab = new QWidget;
        tab->setObjectName(QStringLiteral("cxTabSheet%1").arg(i + 1));
        auto* tl = new QVBoxLayout(tab);
        tl->setSpacing(0);
        QTableWidget* grid = NeuesGitter(tab, QStringLiteral("cxGridView%1").arg(i + 1), true);
        QTableWidget* footer = NeuesGitter(tab, QStringLiteral("cxGridView%1Footer").arg(i + 1), false);
        footer->setRowCount(1);
        // Exactly one row plus the frame at top and bottom, so the footer shows its single line
        // without a scroll bar.
        footer->setFixedHeight(footer->rowHeight(0) + 2 * footer->frameWidth());
        footer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        footer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Grid and footer must be widened together, otherwise the totals shift against their
        // columns.
        if (art == daZone && i > 0)
            grid->setColumnWidth(0, 200), footer->setColumnWidth(0, 200);
        // The footer's own bars are hidden, so this link is what keeps its columns under those of
        // the grid.
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, footer->horizontalScrollBar(),
                &QScrollBar::setValue);
        tl->addWidget(grid, 1);
        tl->addWidget(footer);
        m_grids[std::size_t(i)] = grid;
        m_footers[std::size_t(i)] = footer;
        m_pages->addTab(tab, S(captions[i]));
    }
    layout->addWidget(m_pages, 1);
    // Connected only after the combo boxes are filled: the first addItem moves the current index
    // from -1 to 0 and would otherwise already start ShowResults here.
    connect(m_typ, &QComboBox::currentIndexChanged, this, [this] { ShowResults(); });
    connect(m_auswahl, &QComboBox::currentIndexChanged, this, [this] { ShowResults(); });
    resize(1300, 500);
}

TfrmDetailErgebnisse::~TfrmDetailErgebnisse() = default;

void TfrmDetailErgebnisse::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes again whenever the window is reopened; the results are filled in only the
    // first time.
    if (!m_shown) {
        m_shown = true;
        ShowResults();
    }
}

// Text of a value cell, rounded to a whole number. Grids 2 and 3 hold differences and put a plus
// before everything not negative: 12.6 becomes "+13" and 0.3 becomes "+0", while -0.3 becomes "0".
// A missing value gives an empty text, unlike a 0.
QString TfrmDetailErgebnisse::CellText(int grid, int column, std::optional<double> value)
{
    if (!value)
        return QString();
    const double v = std::round(*value);
    // Rounding -0.3 yields negative zero; replacing it with 0.0 keeps a minus sign out of the
    // text.
    const QString text = FormatFloatGrouped(v == 0 ? 0.0 : v, 0);
    if (grid >= 2)
        return *value < 0 ? text : QLatin1Char('+') + text;
    // A year of 0 shows empty in the building's and the reference's grid.
    if (column == DetailJahr && text == QLatin1String("0"))
        return QString();
    return text;
}

// Replaces the whole content of one tab, rows and footer. The index picks the grid and also
// decides on signs, colours and how the footer is obtained.
void TfrmDetailErgebnisse::fillGrid(int index, const TDetailAnsicht& ansicht)
{
    QTableWidget* grid = m_grids[std::size_t(index)];
    grid->setUpdatesEnabled(false);
    grid->clearContents();
    grid->setRowCount(int(ansicht.Zeilen.size()));
    for (int r = 0; r < int(ansicht.Zeilen.size()); ++r) {
        const TDetailZeile& z = ansicht.Zeilen[std::size_t(r)];
        const QString texts[] = {z.Bezeichnung, z.Formel, z.Einheit};
        // texts has three entries, so DetailJahr must not be greater than 3.
        for (int c = 0; c < DetailJahr; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, item);
        }
        for (int c = DetailJahr; c < DetailSpalten; ++c) {
            const std::optional<double> v = z.Wert(c);
            auto* item = new QTableWidgetItem(CellText(index, c, v));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Keeps the unrounded number with the cell, as the text holds only the rounded one.
            if (v)
                item->setData(Qt::UserRole, *v);
            // The colour follows the unrounded value, not the displayed text.
            if (index >= 2 && v)
                if (const QColor colour = Farbe(DetailVorzeichen(*v)); colour.isValid())
                    item->setForeground(colour);
            grid->setItem(r, c, item);
        }
    }
    QTableWidget* footer = m_footers[std::size_t(index)];
    for (int c = 0; c < DetailSpalten; ++c) {
        QString text;
        int sign = 0;
        if (c >= DetailJahr) {
            // The percentage footer takes its value from Summen, because percentages of single
            // rows cannot be added up to a total.
            if (index == 3) {
                const double p = ansicht.Summen[std::size_t(c)];
                text = DetailFussProzentText(p);
                sign = DetailVorzeichen(p, 0.1);
            } else {
                const double sum = DetailSpaltensumme(ansicht, c);
                text = FormatFloat(std::round(sum) == 0 ? 0.0 : std::round(sum), 0);
                // Only the difference footers get a colour; for the building and the reference the
                // sign stays 0.
                if (index == 2)
                    sign = DetailVorzeichen(std::round(sum));
            }
        }
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (const QColor colour = Farbe(sign); colour.isValid())
            item->setForeground(colour);
        footer->setItem(0, c, item);
    }
    grid->setUpdatesEnabled(true);
}

// Recalculates all tabs from the current type selection. Without a building the grids stay empty.
void TfrmDetailErgebnisse::ShowResults()
{
    if (!m_Building)
        return;
    TWarteCursor cursor;
    const int typ = m_typ->currentData().toInt();
    // One list of carriers is determined from both buildings and passed to both DetailRows calls,
    // so building and reference are laid out from the same carriers before they are compared.
    m_energySources =
        DetailTraeger(m_art, *m_Building, m_RefBuilding.get(), zone(), m_RefBuilding ? refZone() : nullptr);
    const TDetailAnsicht gebaeude = DetailRows(m_art, typ, m_nwg, *m_Building, zone(), m_energySources);
    fillGrid(0, gebaeude);
    if (!m_RefBuilding) {
        // Without a reference there is nothing to compare, so only the first tab remains visible.
        for (int i = 1; i < 4; ++i)
            m_pages->setTabVisible(i, false);
        return;
    }
    const TDetailAnsicht referenz = DetailRows(m_art, typ, m_nwg, *m_RefBuilding, refZone(), m_energySources);
    fillGrid(1, referenz);
    fillGrid(2, DetailDifferenz(gebaeude, referenz));
    fillGrid(3, DetailProzente(gebaeude, referenz));
}

TfrmBuildingDetails::TfrmBuildingDetails(QWidget* parent, std::shared_ptr<k18599::DIN18599Building> building,
                                         std::shared_ptr<k18599::DIN18599Building> ref, bool nwg)
    : TfrmDetailErgebnisse(parent, daGebaeude, std::move(building), std::move(ref), nwg)
{
    setObjectName(S("frmBuildingDetails"));
    setWindowTitle(S("Detailergebnisse Gebäude"));
}

// The pointers are copied to the base class, not moved: the base is initialised first, and after a
// move m_b and m_r would be empty.
TfrmZoneDetails::TfrmZoneDetails(QWidget* parent, std::shared_ptr<k18599::DIN18599Building> building,
                                 std::shared_ptr<k18599::DIN18599Building> ref, bool nwg, int zoneId,
                                 const QString& zoneName)
    : TfrmDetailErgebnisse(parent, daZone, building, ref, nwg), m_b(building), m_r(ref), m_zoneId(zoneId)
{
    setObjectName(S("frmZoneDetails"));
    setWindowTitle(S("Detailergebnisse Zone ") + zoneName);
}

// Looked up by id on every call; nullptr without a building.
const k18599::P0Zone* TfrmZoneDetails::zone() const { return m_b ? DetailZone(*m_b, m_zoneId) : nullptr; }

// Uses the same zone id in the reference building, so both sides of the comparison refer to the
// same zone.
const k18599::P0Zone* TfrmZoneDetails::refZone() const { return m_r ? DetailZone(*m_r, m_zoneId) : nullptr; }

#include "zones/ui/ZuordnungBeleuchtung.h"

#include "platform/widgets/DBGrid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }

QWidget* ListPanel(QWidget* parent, const QString& title, const char* name, TDBGrid*& grid, TDataSource& source)
{
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(title, panel));
    grid = new TDBGrid(panel);
    grid->setObjectName(S(name));
    grid->SetColumns({{S("Bauteilname"), S("Bauteilname"), -1, false}});
    grid->SetReadOnly(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->SetDataSource(&source);
    layout->addWidget(grid, 1);
    return panel;
}

QToolButton* SpeedButton(QWidget* parent, Qt::ArrowType arrow, const char* name, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(S(name));
    b->setArrowType(arrow);
    b->setToolTip(S(hint));
    // The button leaves the focus in the list it acts on.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

TfrmZuordnungBeleuchtung::TfrmZuordnungBeleuchtung(QWidget* owner, TMemTable& flaechen, const TMemTable& beleuchtung)
    : QDialog(owner), m_zuordnung(flaechen, beleuchtung)
{
    setObjectName(S("frmZuordnungBeleuchtung"));
    setWindowTitle(S("Zum Beleuchtungsbereich zugeordnete Bauteile"));
    m_leftSource.SetDataSet(&m_zuordnung.Verfuegbar());
    m_rightSource.SetDataSet(&m_zuordnung.Zugeordnet());

    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    m_leftPanel = ListPanel(this, S("verfügbare Bauteile"), "gridVerfuegbar", m_leftGrid, m_leftSource);
    lists->addWidget(m_leftPanel);
    m_buttonPanel = new QWidget(this);
    auto* buttons = new QVBoxLayout(m_buttonPanel);
    QToolButton* add = SpeedButton(m_buttonPanel, Qt::RightArrow, "AddSpeedButton",
                                   "ausgewähltes Bauteil dem Beleuchtungsbereich zuordnen");
    QToolButton* remove = SpeedButton(m_buttonPanel, Qt::LeftArrow, "RemoveSpeedButton",
                                      "ausgewähltes Bauteil vom Beleuchtungsbereich zurücknehmen");
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    lists->addWidget(m_buttonPanel);
    lists->addWidget(ListPanel(this, S("zugeordnete Bauteile"), "gridZugeordnet", m_rightGrid, m_rightSource), 1);
    connect(add, &QToolButton::clicked, this, &TfrmZuordnungBeleuchtung::AddSpeedButtonClick);
    connect(remove, &QToolButton::clicked, this, &TfrmZuordnungBeleuchtung::RemoveSpeedButtonClick);

    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(640, 360);
}

TfrmZuordnungBeleuchtung::~TfrmZuordnungBeleuchtung()
{
    m_leftGrid->SetDataSource(nullptr);
    m_rightGrid->SetDataSource(nullptr);
    m_leftSource.SetDataSet(nullptr);
    m_rightSource.SetDataSet(nullptr);
}

void TfrmZuordnungBeleuchtung::AddSpeedButtonClick()
{
    if (m_leftGrid->hasFocus())
        TryDataAction([this] { m_zuordnung.Add(); });
}

void TfrmZuordnungBeleuchtung::RemoveSpeedButtonClick()
{
    if (m_rightGrid->hasFocus())
        TryDataAction([this] { m_zuordnung.Remove(); });
}

void TfrmZuordnungBeleuchtung::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The left list takes half of the width beside the buttons.
    const int width = contentsRect().width() - m_buttonPanel->sizeHint().width();
    m_leftPanel->setFixedWidth(std::max(0, width / 2));
}

#include "envelope/ui/Obstruction.h"

#include "envelope/FensterDaten.h"
#include "platform/widgets/DBControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TAngle {
    const char* Field;
    const char* Flag;
    const char* Caption;
    int Group;
};

const std::array<TAngle, TfrmObstruction::AngleCount> kAngles = {{
    {"GammaLV", "UseGammaLV", "Winkel lineare Verbauung", 0},
    {"GammaLEFT", "UseGammaLeft", "Winkel seitliche Verbauung links", 1},
    {"GammaRIGHT", "UseGammaRight", "Winkel seitliche Verbauung rechts", 1},
    {"GammaHA", "UseGammaHA", "Winkel horizontaler Überhang", 2},
}};

const char* const kGroups[] = {"horizontal lineare Verbauung", "vertikal seitliche Verschattung",
                               "horizontaler Überhang"};

}  // namespace

TfrmObstruction::TfrmObstruction(QWidget* owner, TMemTable& fenster)
    : QDialog(owner), m_fenster(fenster), m_source(&fenster)
{
    setWindowTitle(QStringLiteral("Verschattung und Verbauung"));
    auto* layout = new QVBoxLayout(this);
    std::array<QGridLayout*, 3> grids{};
    for (int g = 0; g < 3; ++g) {
        auto* box = new QGroupBox(QString::fromUtf8(kGroups[g]), this);
        grids[static_cast<size_t>(g)] = new QGridLayout(box);
        layout->addWidget(box);
    }
    for (int i = 0; i < AngleCount; ++i) {
        const TAngle& a = kAngles[static_cast<size_t>(i)];
        QGridLayout* grid = grids[static_cast<size_t>(a.Group)];
        const int row = grid->rowCount();
        auto* flag = new TDBCheckBox(QString::fromUtf8(a.Caption), this);
        flag->Bind(&m_source, QString::fromLatin1(a.Flag));
        auto* angle = new TDBSpinEdit(this);
        angle->Bind(&m_source, QString::fromLatin1(a.Field));
        // After binding: the field's own range would replace it.
        angle->setRange(0, 60);
        angle->setSuffix(QString::fromUtf8(" °"));
        grid->addWidget(flag, row, 0);
        grid->addWidget(angle, row, 1);
        m_flags[static_cast<size_t>(i)] = flag;
        m_angles[static_cast<size_t>(i)] = angle;
    }
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TfrmObstruction::OKClick);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_ok);
    layout->addLayout(bottom);
}

TfrmObstruction::~TfrmObstruction()
{
    for (int i = 0; i < AngleCount; ++i) {
        m_flags[static_cast<size_t>(i)]->SetDataSource(nullptr);
        m_angles[static_cast<size_t>(i)]->SetDataSource(nullptr);
    }
    m_source.SetDataSet(nullptr);
}

void TfrmObstruction::OKClick()
{
    for (TDBSpinEdit* angle : m_angles)
        if (!angle->Commit())
            return;
    SetUseObstruction(m_fenster);
    accept();
}

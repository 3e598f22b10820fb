#pragma once
// "Verschattung und Verbauung": the obstruction and overhang angles of the current window and
// whether each counts. OK sets UseObstruction from the four flags.

#include "platform/widgets/DataSource.h"

#include <QDialog>
#include <array>

class QPushButton;
class TDBCheckBox;
class TDBSpinEdit;
class TMemTable;

class TfrmObstruction : public QDialog {
    Q_OBJECT
public:
    // fenster stands on the window and is in edit state.
    TfrmObstruction(QWidget* owner, TMemTable& fenster);
    ~TfrmObstruction() override;

    static constexpr int AngleCount = 4;  // GammaLV, GammaLEFT, GammaRIGHT, GammaHA
    TDBSpinEdit* Angle(int i) const { return m_angles[static_cast<size_t>(i)]; }
    TDBCheckBox* Flag(int i) const { return m_flags[static_cast<size_t>(i)]; }
    QPushButton* OKButton() const { return m_ok; }

    void OKClick();

private:
    TMemTable& m_fenster;
    TDataSource m_source;
    std::array<TDBSpinEdit*, AngleCount> m_angles{};
    std::array<TDBCheckBox*, AngleCount> m_flags{};
    QPushButton* m_ok;
};

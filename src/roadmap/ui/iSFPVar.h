#pragma once
// "iSFP Informationen zur Variante": the measure step of the active variant. The caller binds
// DataSource to the variant table on the variant's row, puts it into edit state and posts or
// cancels it after the dialog. The texts of a renovation component can be saved to and loaded
// from component text files.

#include "roadmap/ui/ISFPFormular.h"

#include <array>

class QLabel;
class TDBLookupComboBox;

class TfrmiSFPVar : public TfrmISFPFormular {
    Q_OBJECT
public:
    explicit TfrmiSFPVar(const TISFPUmgebung& umgebung, QWidget* parent = nullptr);

    TDataSource* DataSource;  // VariantenTabelle
    std::function<void()> SetModified;

    QPushButton* btnLaden = nullptr;
    QPushButton* btnSpeichern = nullptr;
    // The page of component n (1 to 7).
    QWidget* KomponentenSeite(int n) const { return m_pages[n - 1]; }
    QLabel* SkizzenBild(int n) const { return m_bild[n - 1]; }
    TDBLookupComboBox* SkizzenListe(int n) const { return m_liste[n - 1]; }

    // Opening: the pages of the components the variant changes. Runs when the dialog is shown.
    void FormShow();
    // "Speichern" and "Laden" on the component page shown.
    void btnSpeichernClick();
    void btnLadenClick();
    // The sketch chosen in list n changed.
    void PrinzipskizzeChanged(int n);
    // An own picture for sketch n (stored as JPEG); a null image clears it.
    void SetOwnPicture(int n, const QImage& image);

protected:
    void showEvent(QShowEvent* event) override;
    void btnCloseClick() override;

private:
    void buildPages();
    void pageChanged();
    void showPicture(int n);
    void pictureMenu(int n, const QPoint& pos);
    int currentComponent() const;

    TDataSource* m_skizzen = nullptr;
    std::array<QWidget*, 7> m_pages{};
    std::array<QLabel*, 3> m_bild{};
    std::array<TDBLookupComboBox*, 3> m_liste{};
    std::array<TDBMemo*, 3> m_skizzenText{};
    std::array<bool, 3> m_eigenesBild{};
    bool m_shown = false;
};

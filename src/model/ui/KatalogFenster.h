#pragma once
// The frame every catalogue window is built on: one table of the catalogue module shown as a list
// and as the fields of its current row, with the navigator (new, delete, post, cancel), "Suchen",
// copying, printing the list, the "Update sperren" box and the rows shipped as standard. The
// window adds its own fields and rules. The frame keeps the list's column layout and the window's
// place for the next use, and posts a pending edit when the window closes and, where the window
// asks for it, when it loses the focus.
//
// A template over the Qt window class: the catalogues are top-level widgets; the thermal-bridge
// and tariff catalogues are dialogs, because they also serve as the modal choice of the project,
// and so is the generator catalogue.

#include "platform/db/MemTable.h"
#include "platform/widgets/DBNavigator.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/TableModel.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TData;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TfrmLexTree;

// What "Suchen" offers: with categories (or a tree of its own) the lexicon tree of the rows below
// their category, else the search by name.
struct TKatalogSuche {
    QString Titel;     // the tree's caption, or the label of the searched entry
    QString SuchFeld;  // the name searched for
    // The category texts by number; unset: the search by name.
    std::function<QStringList()> Kategorien;
    QString KategorieFeld;
    QString AnzeigeFeld;
    QString AnzeigeKopf;  // empty: the tree's own
    // A catalogue whose tree is set up elsewhere too: prepares the tree in place of the fields
    // above (the caption is Titel unless it sets its own).
    std::function<void(TfrmLexTree&)> Baum = {};
};

template <class TFenster>
class TKatalogFenster : public TFenster {
public:
    TDBGrid* Grid() const { return m_grid; }
    TDBNavigator* Navigator() const { return m_navigator; }
    QLabel* Footer() const { return m_footer; }
    // Where "Standard" finds a shipped row again; the catalogue module's standard table.
    TMemTable* StandardTabelle = nullptr;

    void btnSuchenClick();
    // The preview of the list as shown, under the window's print title.
    void btnDruckenClick();
    // Posts a pending row edit, where the window's rules allow it.
    void FormDeactivate();
    // "Update sperren": the box's own value is stored as it is, without the catalogue's mark.
    void DBCheckBox10Click();

protected:
    // A top-level window; owner only finds it again (or shows it modally).
    TKatalogFenster(QWidget* owner, TData& data, TMemTable& table, const char* name, const char* titel);
    ~TKatalogFenster() override;

    // The frame's pieces, built where the window's layout wants them.
    QPushButton* Knopf(const char* name, const char* caption, QWidget* parent = nullptr);
    // The end of the button bar of a catalogue that also serves as a modal choice: "OK" and
    // "Abbruch" for the choice, "Schließen" for the catalogue.
    void Schlussknoepfe(QHBoxLayout* bar, QPushButton* ok, QPushButton* abbruch, bool auswahl);
    TDBNavigator* NeuerNavigator(const char* name, std::initializer_list<TDBNavigator::TButton> verborgen = {});
    // Read only, on the catalogue table.
    TDBGrid* NeueListe(QWidget* parent, const char* name, const QVector<TGridColumn>& spalten);
    // The line below the list; text of the row count, shown again whenever the rows change.
    QLabel* NeueFusszeile(QWidget* parent, const char* name, std::function<QString(int)> text);
    void FusszeileZeigen();
    // The list's layout of the last use (a missing or unreadable file leaves it as it is).
    void ListeWiederherstellen();
    // The default size, then the place of the last use (a window without a settings section
    // keeps the default size).
    void PlatzWiederherstellen(int breite, int hoehe);

    // The row editor: controls bound to a field of the catalogue table. An edit without a name is
    // "dbedt" and its field without blanks, points and brackets.
    TDBEdit* NeuesFeld(QWidget* parent, const char* field, const char* name = nullptr);
    TDBEdit* Feld(QFormLayout* form, const char* field, const char* caption, const char* name = nullptr,
                  int decimals = -1);
    TDBCheckBox* Schalter(QFormLayout* form, const char* field, const char* caption, const char* name);
    TDBCheckBox* Schalter(QGridLayout* grid, const char* field, const char* caption, const char* name, int row,
                          int column);
    TDBComboBox* Auswahl(QFormLayout* form, const char* field, const char* caption, const char* name,
                         const QVector<QPair<QVariant, QString>>& items);
    TDBMemo* Notiz(QFormLayout* form, const char* field, const char* caption, const char* name);
    // The box "Update sperren" on the field "Update", placed by the window.
    TDBCheckBox* NeueUpdateSperre(QWidget* parent, const char* name);
    // A new row puts the focus into the window's first edit.
    void FokusBeimEinfuegen(QWidget* edit);

    bool Geschlossen() const { return m_geschlossen; }
    bool Bearbeitet() const;  // edit or insert state
    bool HatZeile() const;    // open and not empty
    // A shipped row ("Fix"): it can be restored and is not changed by the user.
    bool Mitgeliefert() const;

    // Duplicates the current row; with nameFeld the list goes to the copy by its name. A copy that
    // fails leaves no half-made row behind. False when it failed.
    bool KopieAnlegen(bool copySuffix, bool newGUID, const QString& nameFeld = {});
    // The copy of a shipped row is the user's own.
    void KopieOhneFix();
    // "Standard": the current row takes the values of the shipped row of its name again.
    void StandardZurueckholen();

    // Closing, once: the pending edit, the tables' handlers back, the list layout and the place.
    // A window that also closes by being destroyed calls it from its own destructor, while its
    // rules can still run.
    void FormClose();
    // The pending edits on closing; the default posts a pending row edit.
    virtual void AenderungenUebernehmen() { FormDeactivate(); }
    // What the window puts back on its tables when it closes (handlers, filters).
    virtual void Loslassen() {}
    // Whether the pending row edit may be posted now.
    virtual bool PostenErlaubt() const { return true; }

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    TData& m_data;
    TMemTable& m_table;
    TDataSource m_source;
    TKatalogSuche m_suche;
    QString m_layoutDatei;  // the list's layout in the user's configuration folder
    QString m_abschnitt;    // the settings section of the window's place; empty: not kept
    QString m_druckTitel;
    bool m_postenBeimVerlassen = false;  // a pending edit is posted when the window loses the focus

private:
    TDBGrid* m_grid = nullptr;
    TDBNavigator* m_navigator = nullptr;
    QLabel* m_footer = nullptr;
    std::function<QString(int)> m_footerText;
    TDataSetNotify m_oldBeforeInsert;
    bool m_fokusBeimEinfuegen = false;
    bool m_geschlossen = false;
};

extern template class TKatalogFenster<QWidget>;
extern template class TKatalogFenster<QDialog>;

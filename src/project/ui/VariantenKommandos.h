#pragma once
// The project window's variant commands: the ribbon's "Neue Variante", "Variante umbenennen...",
// "Variante löschen", "Variante als Projekt speichern...", "Investitionen dieser Variante
// löschen", "Variante aktivieren...", "Reihenfolge Varianten...", "Kombination Varianten..."
// and "Kurztexte", and the tip selectors of the project page. The dialogs are shown here; what
// they decide is done by TVariantOps.

#include "project/VariantOps.h"

#include <QString>
#include <memory>

class IHauptfenster;
class TData;
class TfrmProjekt;

class TVariantenKommandos : public IVariantOpsFenster {
public:
    TVariantenKommandos(TfrmProjekt& window, IHauptfenster* main);

    TVariantOps& Ops() { return *m_ops; }
    // Runs a ribbon command of the variants; false for a name that is none of them. Refusals
    // raised by the operations are shown with the caption "Fehler".
    bool Run(const QString& command);

    void NeueVarClick();
    void VarUmbenennenClick();
    void VarLoeschenClick();
    void VarSaveAsClick();
    void VarDeleteInvest();
    void VarAktivClick();
    void VarSortClick();
    void VarKombiClick();
    void tbVarKurztextClick();
    // A tip selector of the project page changed its field.
    void VarTippChange(const QString& field);

    // --- IVariantOpsFenster ------------------------------------------------------------------
    void VariantListsChanged() override;
    bool AskNeueVariante(const QStringList& names, TNeueVarEingabe& in) override;
    bool AskRename(const QString& oldName, const QString& oldHeading, QString& newName, QString& newHeading) override;
    bool AskActiveFlags(QList<QPair<QString, bool>>& flags) override;
    void RunSortDialog(const QStringList& names) override;
    bool AskKombi(const QStringList& names, TKombiEingabe& in) override;
    bool AskSaveFileName(const QString& startFolder, QString& fileName) override;
    bool IsOpenInProjectWindow(const QString& fileName) override;

private:
    template <class F>
    void Guarded(F&& command);

    TfrmProjekt& m_window;
    IHauptfenster* m_main;
    std::unique_ptr<TVariantOps> m_ops;
};

#pragma once
// The residential report's block frame: every block of a residential report passes through
// the same head (look-up, page break before, progress, table-of-contents bookmark), the body of
// its kind and the same tail (table-of-contents line, page break after, progress). A form's
// body is found in the dispatch table: form -> heading and section writer.

#include "report/Ausgabe.h"
#include "report/Bausteine.h"

#include <functional>
#include <vector>

// One form of the residential dispatch: its heading (empty: none) and its section writer (empty:
// not yet in this program, which the report says). Forms without an entry write nothing.
struct TWohnFormular {
    TOutputFlag Flag;
    // "%DIN" and "%GEG" stand for the project's standard and law versions, "%Baustein" for the
    // heading the form catalogue gives the block.
    QString Heading;
    std::function<void(TfrmAusgabe&, int variante, qint64 uniqueID)> Write;
};

class TWohnBausteinWriter : public IBausteinWriter {
public:
    using TKontextQuelle = std::function<TBausteinKontext()>;
    explicit TWohnBausteinWriter(TKontextQuelle kontext);

    bool BausteinSchritte(const QString& name, int variante, int& schritte) override;
    // OutputBausteinWG.
    void OutputBaustein(TfrmAusgabe& a, const QString& name, int variante, int referenzVar, qint64 uniqueID) override;

    // The dispatch table; the section writers of later work register here.
    std::vector<TWohnFormular>& Formulare() { return m_forms; }
    const TWohnFormular* Formular(TOutputFlag flag) const;

    // The note a form writes whose section is not in this program yet.
    static QString NotBuiltText();
    // The non-residential report names the form that is not written yet.
    static QString NwgNotBuiltText(const QString& form);
    // The note of a user table until it is drawn.
    static QString GrafikNotBuiltText();

private:
    // False when the form ends the whole block at once, without its tail.
    bool writeForm(TfrmAusgabe& a, const TBausteinDaten& d, int variante, qint64 uniqueID);

    TKontextQuelle m_kontext;
    std::vector<TWohnFormular> m_forms;
};

// The dispatch table of the residential report as this program writes it.
std::vector<TWohnFormular> WohnFormulare();

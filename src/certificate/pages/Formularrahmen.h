#pragma once
// The frame every certificate form builder draws in: the run of the pages and their names, the
// page head, the building section that page 1 and the notice pages share, the notes and issuer
// part of page 1, the recommendations and explanations pages and the tables on renewable energy.
// The forms differ in places and fields; a builder hands those in as data and draws only the
// pages of its own.

#include "certificate/pages/Formtext.h"
#include "certificate/pages/SeitenKontext.h"
#include "certificate/pages/Seitendaten.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

struct TCertificateRun;

// What tells the forms apart in the frame.
struct TFormularart {
    const char* Kuerzel = "WG";                       // in the page names: "Energieausweis WG Seite 1"
    const char* Gebaeudeart = "für Wohngebäude";      // the line beside the title
    int Ausgabe = 3;                                  // 2 before GEG 2024, 3 from it
    QString Formdatum;                                // the date of the legal-basis line
    bool GesetzImKopf = true;                         // the legal-basis line follows the law version
};

// One footnote: its mark at markX, its text from textX (mm).
struct TFussnote {
    const char* Marke;
    double MarkeX, TextX, Y;
    QString Text;
};

// The label and value rows of the building section.
struct TGebaeudezeilen {
    bool Wohngebaeude = true;
    // Page 1: the generator's year, the air conditioning and the reason of issue; else the short
    // rows of a notice page.
    bool Voll = true;
    double Versatz = 0;        // the rows below the building year move up by it
    double ErneuerbarY = 96;   // before the shift
    double LueftungY = 104.5;  // before the shift; cooling follows 8.5 mm below
    // The footnote marks of the labels: none, after the label (edition 3) or at the form's places
    // (edition 2).
    enum { KeineMarken, MarkeAmText, MarkeAmOrt } Marken = MarkeAmText;
    // The photo's field (mm) and how its height is rounded when it is scaled to 1000 pixels.
    double FotoLinks = 133, FotoRechts = 169;
    bool FotoGeradeRunden = false;
};

// The recommendations page.
struct TEmpfehlungsseite {
    double SpalteBis = 187.6;  // the end of the rule beside the address of further information
    // The question "möglich / nicht möglich" is crossed by the list's length in every mode; else
    // only for an existing building.
    bool KreuzImmer = true;
};

class TFormularRahmen {
public:
    virtual ~TFormularRahmen() = default;

protected:
    TFormularRahmen(TCertificateRun& run, TCertificatePageData& d, TFormularart art);

    // The form text and the issue date for the run.
    void Beginne(TFormTextFile datei);
    // One page: its name before, the page of the size (0.01 mm), head and content, then closed
    // and handed on.
    void Seite(int n, int breite, int hoehe);
    virtual void Inhalt(int n) = 0;

    bool ed3() const { return m_art.Ausgabe == 3; }
    const TPCommonDaten& r() const { return d.Results; }
    bool area() const { return r().An > 0; }

    double T(const QString& text, TCertificateFont font, double x, double y, int flags = 0, bool checked = false,
             const QString& suffix = QString());
    void Box(const QString& text, double x, double y, bool checked, TCertificateFont font = BodyFont,
             const QString& suffix = QString());
    void Footnote(const QString& mark, double markX, double textX, double y, const QString& text);
    void Fussnoten(std::initializer_list<TFussnote> noten);
    void Rules(std::initializer_list<double> ys, double x1, double x2);
    void Columns(std::initializer_list<double> xs, double y1, double y2);

    // The page head: page number (or "Aushang" on the notice pages 7 and 8), title, legal basis,
    // validity or page title, registration number.
    void Kopf(int n);
    // The filled label column and the frame of the building section; voll: the page-1 height.
    void GebaeudeFlaechen(int spalteX, int fuellungX, bool voll);
    void Gebaeudezeilen(const TGebaeudezeilen& g);
    // The two note sections of page 1.
    void Hinweisabschnitte();
    // Page 1 below the notes: the form text in three parts with the demand and consumption boxes
    // (the parts end at the given lines; each box and the text beside it at their y), the data
    // collection, the issuer.
    void Seite1Erhebung(int ende1, int ende2, int ende3, double kasten1, double text1, double kasten2, double text2);
    void Empfehlungsseite(const TEmpfehlungsseite& e);
    // The explanations: the form text's lines in two columns.
    void Erlaeuterungsseite(int von1, int bis1, int von2, int bis2);
    // The two tables on renewable energy of an annex, dy mm below the residential one's place,
    // with the boxes of the 65 % rule and of the systems it does not apply to.
    void EETabellen(double dy, bool regel, bool ohneRegel);
    // The renewable-energy block of the demand page: the uses, the 65 % rule with its flat-rate
    // options and the calculation in the individual case, the systems it does not apply to, with
    // their input fields; dy mm below the residential form's place, footnote marks from
    // ersteMarke on.
    void EERegelBlock(double dy, int ersteMarke, TCertificateFont verbindungSchrift);
    // The free explanations on renewable energy and the annex footnotes.
    void EEErlaeuterungen(int abschnittOben, double hinweisY, const QRectF& textFeld);

    // --- Non-residential forms -------------------------------------------------------------
    // The carriers of the kernel's results that count (total above 0.001), with their names.
    struct TTraegerzeile {
        QString Name;
        TKernelCarrier Traeger;
    };
    QList<TTraegerzeile> Traegerzeilen() const;
    // A carrier's row: the per-area demands of the five services and the total.
    void Traegerzeile(const TTraegerzeile& zeile, double y);
    // A zone's row: number, name, area and its share of the net floor area.
    void Zonenzeile(const TCertificateZone& zone, int z, double nummerX, double nameX, double y);
    // The colours and names of the five services of the notice's bar chart.
    void Aufteilungslegende();
    // One bar of the chart: the five services stacked from the bottom at 216 mm, 40 mm for top.
    void Aufteilungsbalken(int mitteX, double top, const double* v);
    // A row of the heat consumption (entry i) and of the electricity consumption (entry j) at y;
    // a heat row with hot water or cooling marks them as included.
    void Waermeverbrauchszeile(int i, double y);
    void Stromverbrauchszeile(int j, double y);
    // The footnote on the published comparison values, its mark at markX and its text from textX.
    void Vergleichswertfussnote(double markX, double textX, double y);
    bool m_warmwasserEnthalten = false, m_kuehlungEnthalten = false;

    TCertificateRun& m_run;
    TCertificatePage& m_page;
    TCertificatePageData& d;
    TFormularart m_art;
    QStringList m_text;
    QDate m_issue;
    bool m_annex = false;
};

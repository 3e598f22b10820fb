#!/usr/bin/env python3
"""Writes the reference tables of the resource folder (the ".adb" files) in the CSV dialect of
the table engine: header of quoted column names, texts always quoted with "%xx" escapes, null as
nothing, floats with the point, Booleans True/False, records ended by CR LF; UTF-8 without mark
or Windows-1252 for the ANSI tables.

The column lists are read from src/model/schema/reference, so a file always carries the columns
the program defines. The source of every figure is named in resources/README.md.

    scripts/reference_tables.py            # writes into resources/
"""
import os
import re
import sys

# The systems components' description rows live in a module of their own.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from anlagen_tables import ANLAGEN2, ANLAGENDETAIL, ANLAGENINPUT  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCHEMA = os.path.join(ROOT, "src", "model", "schema", "reference")
OUT = os.path.join(ROOT, "resources")


def columns(dataset):
    text = open(os.path.join(SCHEMA, dataset + ".txt"), encoding="utf-8").read()
    return [(m.group(1), m.group(2)) for m in re.finditer(r"`([^`]+)`\s+(\w+)", text)]


def quote(text):
    out = []
    for ch in text:
        if ch in '%"' or ord(ch) < 32:
            out.append("%%%02X" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def value(v, kind):
    if v is None:
        return ""
    if kind in ("text", "atext", "memo", "amemo", "guid"):
        return quote(str(v))
    if kind == "bool":
        return "True" if v else "False"
    if kind == "float":
        return repr(float(v))
    return str(int(v))


def write(file_name, dataset, rows, ansi):
    cols = columns(dataset)
    lines = [",".join(quote(name) for name, _ in cols)]
    for row in rows:
        unknown = set(row) - {name for name, _ in cols}
        if unknown:
            sys.exit("%s: unknown columns %s" % (file_name, sorted(unknown)))
        lines.append(",".join(value(row.get(name), kind) for name, kind in cols))
    data = "".join(line + "\r\n" for line in lines)
    with open(os.path.join(OUT, file_name), "wb") as f:
        f.write(data.encode("cp1252" if ansi else "utf-8"))


def table(keys, *rows):
    return [dict(zip(keys, r)) for r in rows]


# --- Component types -----------------------------------------------------------------------------
# Surface resistances after DIN EN ISO 6946: Rsi 0.13 horizontal, 0.10 upward, 0.17 downward heat
# flow; Rse 0.04 to outside air, 0 to the ground, Rse = Rsi toward unheated spaces and inside.
# Typ: 1 wall, 2 roof or ceiling upward, 3 floor or ceiling downward, 4 door, 5 window, 0 other.
# EnEV09Type (reference-building category): 1 toward outside air, 2 toward ground or unheated
# spaces, 3 roof, top ceiling or knee wall, 4 outside door or gate, 5 toward a heated zone,
# 6 not defined, 7 door toward an unheated space.
# BTNachweisTyp: group of the component-proof cases in btn13.adb.
H, U, D = 0.13, 0.10, 0.17
TYP_KEYS = ["Nr.", "Bauteiltyp", "Abkuerzung", "Typ", "Innen", "Aussen", "Faktor", "RDIN", "Zone",
            "RefUWert", "EnEV09Type", "BTNachweisTyp", "DIN276", "fiSFP_EnEV", "fiSFP_KfW"]
TYPEN = table(
    TYP_KEYS,
    (1, "Außenwand", "AW", 1, H, 0.04, 1.0, 1.2, 0, 0.28, 1, 1, 330, 0.24, 0.20),
    (2, "Außenwand hinterlüftet", "AWh", 1, H, H, 1.0, 1.2, 0, 0.28, 1, 1, 330, 0.24, 0.20),
    (3, "Außenwand im Erdreich", "AWE", 1, H, 0.0, 0.6, 1.2, 1, 0.35, 2, 5, 330, 0.30, 0.25),
    (4, "Dach gegen Außenluft", "DA", 2, U, 0.04, 1.0, 1.2, 0, 0.20, 3, 3, 360, 0.24, 0.14),
    (5, "Fenster", "FE", 5, H, 0.04, 1.0, None, 0, 1.3, 6, 2, 334, 1.3, 0.95),
    (6, "Innenwand", "IW", 1, H, H, None, 0.07, -1, None, 5, 0, 340, None, None),
    (7, "Dachflächenfenster", "DFE", 5, U, 0.04, 1.0, None, 0, 1.4, 6, 2, 362, 1.4, 1.0),
    (8, "Wand gegen unbeheizten Raum", "AWu", 1, H, H, 0.5, 1.2, -1, 0.35, 2, 5, 330, 0.30, 0.25),
    (9, "Flachdach", "FD", 2, U, 0.04, 1.0, 1.2, 0, 0.20, 3, 4, 360, 0.20, 0.14),
    (10, "Keller-Bodenplatte", "KBP", 3, D, 0.0, 0.6, 0.9, 1, 0.35, 2, 5, 320, 0.30, 0.25),
    (11, "Decke gegen Außenluft unten", "DAu", 3, D, 0.04, 1.0, 1.75, 0, 0.28, 1, 6, 350, 0.24, 0.20),
    (12, "Decke gegen Außenluft oben", "DAo", 2, U, 0.04, 1.0, 1.2, 0, 0.20, 3, 3, 350, 0.24, 0.14),
    (13, "Gaubendach", "GD", 2, U, 0.04, 1.0, 1.2, 0, 0.20, 3, 3, 360, 0.24, 0.14),
    (14, "Dachschräge", "DS", 2, U, 0.04, 1.0, 1.2, 0, 0.20, 3, 3, 360, 0.24, 0.14),
    (15, "Kellerdecke", "KD", 3, D, D, 0.6, 0.9, -1, 0.35, 2, 5, 350, 0.30, 0.25),
    (16, "Decke gegen kalten Dachraum", "OGD", 2, U, U, 0.8, 0.9, -1, 0.20, 3, 3, 350, 0.24, 0.14),
    (17, "Innendecke nach oben", "IDo", 2, U, U, None, 0.35, -1, None, 5, 0, 350, None, None),
    (18, "Innendecke nach unten", "IDu", 3, D, D, None, 0.35, -1, None, 5, 0, 350, None, None),
    (19, "Bodenplatte ohne Keller", "BP", 3, D, 0.0, 0.6, 0.9, 1, 0.35, 2, 5, 320, 0.30, 0.25),
    (20, "Abseitenwand", "ASW", 1, H, H, 0.8, 1.2, -1, 0.20, 3, 3, 330, 0.24, 0.14),
    (21, "Innenwand gegen Zone", "IWZ", 1, H, H, None, 0.07, -1, None, 5, 0, 340, None, None),
    (22, "Wand gegen unbeheizten Keller", "KW", 1, H, H, 0.6, 1.2, -1, 0.35, 2, 5, 330, 0.30, 0.25),
    (23, "Fußboden gegen unbeheizten Raum", "FBu", 3, D, D, 0.5, 0.9, -1, 0.35, 2, 5, 350, 0.30, 0.25),
    (24, "Außentür", "AT", 4, H, 0.04, 1.0, None, 0, 1.8, 4, 8, 334, 1.8, 1.3),
    (25, "Bodenplatte aufgeständert", "BPa", 3, D, 0.0, 0.6, 0.9, 1, 0.35, 2, 5, 320, 0.30, 0.25),
    (26, "Innentür", "IT", 4, H, H, None, None, -1, 1.8, 7, 0, 344, None, None),
    (27, "Hallentor", "HT", 4, H, 0.04, 1.0, None, 0, 1.8, 4, 8, 334, 1.8, 1.3),
    (28, "Glasdach", "GLD", 2, U, 0.04, 1.0, None, 0, 1.4, 6, 10, 362, 2.0, 1.6),
    (29, "Vorhangfassade", "VF", 1, H, 0.04, 1.0, None, 0, 1.4, 6, 9, 337, 1.5, 1.3),
    (99, "Sonstiges (nicht berechnet)", "SO", 0, H, 0.04, None, None, -1, None, 6, 0, 999, None, None),
)
# Listed in the order of the drop-downs: outside walls, roofs, floors, openings, inside elements.
TYP_ORDER = [1, 2, 29, 3, 8, 22, 20, 4, 14, 13, 9, 12, 16, 28, 11, 15, 23, 10, 19, 25, 5, 7, 24, 27,
             6, 21, 17, 18, 26, 99]
for t in TYPEN:
    t["SortOrder"] = TYP_ORDER.index(t["Nr."]) + 1
    t["FaktorHP"] = t["Faktor"]
    envelope = t["EnEV09Type"] not in (5, 7) and t["Nr."] != 99
    t["AW"] = 1 if t["Typ"] == 1 and t["Zone"] == 0 else 0
    t["DrawUp"] = t["Typ"] == 2
    t["fkSFP"] = 1.0 if envelope else None
# Rows are written by number, not in drop-down order: the table sorts them itself.
TYPEN.sort(key=lambda t: t["Nr."])

# --- Small lists -----------------------------------------------------------------------------------
# The categories of the window catalogue are glazing kinds: storing a window build-up writes
# 1, 2, 4, 5, 7 or 8 for its glazing kind, and fetching maps 4, 5, 7 and 8 back.
FENSTERTYPEN = table(["Nr", "Typ"], (0, "Sonstige"), (1, "Einfachverglasung"), (2, "Zweifachverglasung"),
                     (3, "Zweifach-Wärmeschutzverglasung"), (4, "Dreifachverglasung"),
                     (5, "Sonnenschutzglas"), (6, "Türen"), (7, "Oberlicht Lichtkuppel/-band"),
                     (8, "Oberlicht Sheddach"))
WBTYPEN = table(["Nr", "Typ"], (0, "Sonstige"), (1, "Außenecke"), (2, "Innenecke"), (3, "Fensterlaibung"),
                (4, "Fensterbrüstung"), (5, "Fenstersturz"), (6, "Rollladenkasten"), (7, "Türanschluss"),
                (8, "Geschossdecke an Außenwand"), (9, "Innenwand an Außenwand"), (10, "Balkonplatte"),
                (11, "Sockel und Bodenplatte"), (12, "Kellerdecke an Außenwand"), (13, "Traufe"),
                (14, "Ortgang"), (15, "First"), (16, "Attika"), (17, "Dachflächenfenster"), (18, "Stütze"))
# Category 5 is insulation: the build-up calculation and its corrections rely on it.
BSTTYPEN = table(["Nr", "Typ"], (0, "Sonstige Baustoffe"), (1, "Mauerwerk"), (2, "Beton"),
                 (3, "Putze und Mörtel"), (4, "Estriche"), (5, "Wärmedämmstoffe"),
                 (6, "Holz und Holzwerkstoffe"), (7, "Abdichtungen, Folien und Bahnen"), (8, "Metalle"),
                 (9, "Platten und Bekleidungen"), (10, "Luftschichten"), (11, "Stahlbeton"),
                 (12, "Erdreich und Schüttungen"))
BSTNORMEN = table(["Nr", "Norm"], (0, "keine Angabe"), (1, "DIN 4108-4"), (2, "DIN EN ISO 10456"),
                  (3, "DIN EN 12524"), (4, "Allgemeine bauaufsichtliche Zulassung"),
                  (5, "Europäische Technische Bewertung (ETA)"), (6, "Herstellerangabe"))

KOSTENGRUPPEN = table(["Nr", "Kostengruppe"],
    (300, "Bauwerk - Baukonstruktionen"), (310, "Baugrube/Erdbau"), (320, "Gründung, Unterbau"),
    (322, "Flachgründungen und Bodenplatten"), (324, "Gründungsbeläge"),
    (325, "Abdichtungen und Bekleidungen"), (330, "Außenwände/Vertikale Baukonstruktionen, außen"),
    (331, "Tragende Außenwände"), (332, "Nichttragende Außenwände"), (333, "Außenstützen"),
    (334, "Außenwandöffnungen"), (335, "Außenwandbekleidungen, außen"), (336, "Außenwandbekleidungen, innen"),
    (337, "Elementierte Außenwandkonstruktionen"), (338, "Lichtschutz zur KG 330"),
    (339, "Sonstiges zur KG 330"), (340, "Innenwände/Vertikale Baukonstruktionen, innen"),
    (341, "Tragende Innenwände"), (342, "Nichttragende Innenwände"), (343, "Innenstützen"),
    (344, "Innenwandöffnungen"), (345, "Innenwandbekleidungen"), (346, "Elementierte Innenwandkonstruktionen"),
    (349, "Sonstiges zur KG 340"), (350, "Decken/Horizontale Baukonstruktionen"),
    (351, "Deckenkonstruktionen"), (352, "Deckenöffnungen"), (353, "Deckenbeläge"),
    (354, "Deckenbekleidungen"), (359, "Sonstiges zur KG 350"), (360, "Dächer"),
    (361, "Dachkonstruktionen"), (362, "Dachöffnungen"), (363, "Dachbeläge"), (364, "Dachbekleidungen"),
    (365, "Elementierte Dachkonstruktionen"), (366, "Lichtschutz zur KG 360"), (369, "Sonstiges zur KG 360"),
    (390, "Sonstige Maßnahmen für Baukonstruktionen"), (400, "Bauwerk - Technische Anlagen"),
    (410, "Abwasser-, Wasser-, Gasanlagen"), (420, "Wärmeversorgungsanlagen"),
    (421, "Wärmeerzeugungsanlagen"), (422, "Wärmeverteilnetze"), (423, "Raumheizflächen"),
    (429, "Sonstiges zur KG 420"), (430, "Raumlufttechnische Anlagen"), (431, "Lüftungsanlagen"),
    (432, "Teilklimaanlagen"), (433, "Klimaanlagen"), (434, "Kälteanlagen"), (439, "Sonstiges zur KG 430"),
    (440, "Elektrische Anlagen"), (442, "Eigenstromversorgungsanlagen"), (445, "Beleuchtungsanlagen"),
    (449, "Sonstiges zur KG 440"), (480, "Gebäude- und Anlagenautomation"),
    (490, "Sonstige Maßnahmen für technische Anlagen"))

# The orientation codes of elements and windows, as two-character texts.
ORI = table(["Ausrichtung", "Bezeichnung"], (0, "H"), (1, "S"), (2, "SO"), (3, "SW"), (4, "O"), (5, "W"),
            (6, "NW"), (7, "NO"), (8, "N"), (9, "–"))
# The second list holds the compass directions only (façades of the geometry assistant).
ORI2 = [r for r in ORI if 1 <= r["Ausrichtung"] <= 8]

# --- Sketch catalogue of the roadmap ----------------------------------------------------------------
# Only the consultant's own picture (ID 0 and below keep their description editable); the sketches of
# the measures come with the user's data.
PRINZIPSKIZZEN = [{"Bezeichnung": "eigenes Bild", "ID": 0}]

# --- Energy carriers -------------------------------------------------------------------------------
# ID as the kernel link numbers them. Kategorie: 1 fossil fuel, 2 biogenic fuel, 3 electricity,
# 4 heat. fp: GEG Anlage 4 (district heat: DIN V 18599-1 Tabelle A.1); CO2: GEG Anlage 9 in
# g CO2-equivalent per kWh; fHsHi: DIN V 18599-1 Tabelle B.1; Hi: net calorific value per unit.
ETR_KEYS = ["ID", "Bezeichung", "Bezeichung_iSFP", "Kategorie", "fp_Netz", "fp_Geb", "Emis_CO2_Netz",
            "Emis_CO2_Geb", "fHsHi", "Hi", "Einheit"]
ETR = table(
    ETR_KEYS,
    (1, "Heizöl EL", "Heizöl", 1, 1.1, 1.1, 310, 310, 1.06, 10.0, "l"),
    (2, "Erdgas H", "Erdgas", 1, 1.1, 1.1, 240, 240, 1.11, 10.0, "m³"),
    (3, "Flüssiggas", "Flüssiggas", 1, 1.1, 1.1, 270, 270, 1.09, 12.8, "kg"),
    (4, "Steinkohle, Koks", "Steinkohle", 1, 1.1, 1.1, 400, 400, 1.04, 8.0, "kg"),
    (5, "Braunkohle", "Braunkohle", 1, 1.2, 1.2, 430, 430, 1.07, 5.5, "kg"),
    (6, "Nah-/Fernwärme aus KWK, fossil", "Fernwärme (KWK, fossil)", 4, 0.7, 0.7, 180, 180, 1.0, 1.0, "kWh"),
    (7, "Nah-/Fernwärme aus KWK, erneuerbar", "Fernwärme (KWK, erneuerbar)", 4, 0.0, 0.0, 40, 40, 1.0, 1.0, "kWh"),
    (8, "Nah-/Fernwärme aus Heizwerk, fossil", "Fernwärme (Heizwerk, fossil)", 4, 1.3, 1.3, 300, 300, 1.0, 1.0, "kWh"),
    (9, "Nah-/Fernwärme aus Heizwerk, erneuerbar", "Fernwärme (Heizwerk, erneuerbar)", 4, 0.1, 0.1, 60, 60, 1.0, 1.0,
     "kWh"),
    (10, "Strom", "Strom", 3, 1.8, 0.0, 560, 0, 1.0, 1.0, "kWh"),
    (11, "Stückholz", "Scheitholz", 2, 0.2, 0.2, 20, 20, 1.08, 4.0, "kg"),
    (12, "Holzpellets", "Holzpellets", 2, 0.2, 0.2, 20, 20, 1.08, 4.9, "kg"),
    (13, "Erdgas L", "Erdgas L", 1, 1.1, 1.1, 240, 240, 1.11, 8.8, "m³"),
    (14, "(nicht belegt)", "(nicht belegt)", 0, None, None, None, None, None, None, None),
    (15, "Heizöl S", "Heizöl schwer", 1, 1.1, 1.1, 310, 310, 1.06, 11.1, "kg"),
    (16, "Holzhackschnitzel", "Hackschnitzel", 2, 0.2, 0.2, 20, 20, 1.08, 3.5, "kg"),
    (17, "Strom, gebäudenah erneuerbar erzeugt", "Strom aus erneuerbaren Energien", 3, 0.0, 0.0, 0, 0, 1.0, 1.0, "kWh"),
    (18, "Biogas", "Biogas", 2, 1.1, 1.1, 140, 75, 1.11, 1.0, "kWh"),
    (19, "Bioöl", "Bioöl", 2, 1.1, 1.1, 210, 105, 1.06, 9.6, "l"),
    (20, "Biogenes Flüssiggas", "Biogenes Flüssiggas", 2, 1.1, 1.1, 180, 180, 1.09, 12.8, "kg"),
    (21, "Wärme aus KWK, gebäudenah (fossil)", "KWK gebäudenah (fossil)", 4, None, None, None, None, 1.0, 1.0, "kWh"),
    (22, "Wärme aus KWK, gebäudenah (erneuerbar)", "KWK gebäudenah (erneuerbar)", 4, None, None, None, None, 1.0, 1.0,
     "kWh"),
)

# --- Usage profiles of DIN V 18599-10 ---------------------------------------------------------------
# (key, name, GEG use number); the key is what zones store.
PROFILE = [
    ("n01_SingleOffice", "Einzelbüro", 1),
    ("n02_GroupOffice", "Gruppenbüro (zwei bis sechs Arbeitsplätze)", 2),
    ("n03_OpenPlanOffice", "Großraumbüro (ab sieben Arbeitsplätze)", 3),
    ("n04_Meeting", "Besprechung, Sitzung, Seminar", 4),
    ("n05_BankingHall", "Schalterhalle", 5),
    ("n06_Retail", "Einzelhandel / Kaufhaus", 6),
    ("n07_RetailRefrigerated", "Einzelhandel / Kaufhaus (Leb.-Abteilung mit Kühlprodukten)", 7),
    ("n08_Classroom", "Klassenzimmer (Schule), Gruppenraum (Kindergarten)", 8),
    ("n09_LectureHall", "Hörsaal, Auditorium", 9),
    ("n10_Ward", "Bettenzimmer", 10),
    ("n11_HotelRoom", "Hotelzimmer", 11),
    ("n12_Canteen", "Kantine", 12),
    ("n13_Restaurant", "Restaurant", 13),
    ("n14_Kitchen", "Küchen in Nichtwohngebäuden", 14),
    ("n15_KitchenStorage", "Küche - Vorbereitung, Lager", 15),
    ("n16_Sanitary", "WC und Sanitärräume in Nichtwohngebäuden", 16),
    ("n17_OtherOccupied", "sonstige Aufenthaltsräume", 17),
    ("n18_Ancillary", "Nebenflächen ohne Aufenthaltsräume", 18),
    ("n19_Circulation", "Verkehrsflächen", 19),
    ("n20_StorageTechnical", "Lager, Technik, Archiv", 20),
    ("n21_DataCentre", "Rechenzentrum", 21),
    ("n22_1_HallHeavyWork", "Gewerbliche und industrielle Hallen - schwere Arbeit", 22),
    ("n22_2_HallMediumWork", "Gewerbliche und industrielle Hallen - mittelschwere Arbeit", 23),
    ("n22_3_HallLightWork", "Gewerbliche und industrielle Hallen - leichte Arbeit", 24),
    ("n23_Audience", "Zuschauerbereich", 25),
    ("n24_TheatreFoyer", "Theater - Foyer", 26),
    ("n25_Stage", "Bühne", 27),
    ("n26_TradeFair", "Messe / Kongress", 28),
    ("n27_Exhibition", "Ausstellungsräume und Museum", 29),
    ("n28_LibraryReading", "Bibliothek - Lesesaal", 30),
    ("n29_LibraryOpenAccess", "Bibliothek - Freihandbereich", 31),
    ("n30_LibraryStacks", "Bibliothek - Magazin und Depot", 32),
    ("n31_SportsHall", "Turnhalle", 33),
    ("n32_CarParkPrivate", "Parkhäuser (Büro- und Privatnutzung)", 34),
    ("n33_CarParkPublic", "Parkhäuser (öffentliche Nutzung)", 35),
    ("n34_Sauna", "Saunabereich", 36),
    ("n35_Fitness", "Fitnessraum", 37),
    ("n36_Laboratory", "Labor", 38),
    ("n37_Examination", "Untersuchungs- und Behandlungsräume", 39),
    ("n38_SpecialCare", "Spezialpflegebereiche", 40),
    ("n39_CareCorridor", "Flure des allgemeinen Pflegebereichs", 41),
    ("n40_MedicalPractice", "Arztpraxen und Therapeutische Praxen", 42),
    ("n41_Warehouse", "Lagerhallen, Logistikhallen", 43),
    ("w01_ResidentialBuilding_EFH", "Wohnen (EFH)", 44),
    ("w02_ResidentialBuilding_MFH", "Wohnen (MFH)", 45),
]
USERPROFILES = [{"strName": name, "strObjectID": key, "enumGEG": nr, "IsNWG": key.startswith("n")}
                for key, name, nr in PROFILE]
# Hot-water uses of DIN V 18599-10 (buildings or parts of buildings with the daily demand per unit).
DHWPROFILES = [{"strName": name, "strObjectID": key} for key, name in [
    ("dhw01_Office", "Bürogebäude"),
    ("dhw02_SchoolWithoutShowers", "Schule ohne Duschen"),
    ("dhw03_SchoolWithShowers", "Schule mit Duschen"),
    ("dhw04_DayCare", "Kindertagesstätte"),
    ("dhw05_HotelBasic", "Hotel, einfach"),
    ("dhw06_HotelMedium", "Hotel, mittel"),
    ("dhw07_HotelLuxury", "Hotel, luxuriös"),
    ("dhw08_Hospital", "Krankenhaus"),
    ("dhw09_CareHome", "Pflegeheim, Wohnheim"),
    ("dhw10_Restaurant", "Restaurant, Gaststätte"),
    ("dhw11_Canteen", "Kantine"),
    ("dhw12_Workshop", "Werkstatt, Industriebetrieb"),
    ("dhw13_SportsHallWithShowers", "Sporthalle mit Duschen"),
    ("dhw14_Fitness", "Fitnessstudio"),
    ("dhw15_Retail", "Einzelhandel"),
    ("dhw16_Residential_EFH", "Wohnen (EFH)"),
    ("dhw17_Residential_MFH", "Wohnen (MFH)"),
]]

# --- Non-residential building categories ------------------------------------------------------------
NWG = [
    "Verwaltungsgebäude (allgemein)", "Parlaments- und Gerichtsgebäude", "Ministerien u. Ämter u. Behörden",
    "Polizeidienstgebäude", "Gebäude für öffentliche Bereitschaftsdienste", "Feuerwehrdienstgebäude",
    "Bürogebäude", "Bürogebäude - überwiegend Großraumbüros", "Bankgebäude",
    "Hochschule und Forschung (allgemein)", "Gebäude für Lehre", "Institute für Lehre und Forschung",
    "Gebäude für Forschung ohne Lehre", "Laborgebäude", "Gesundheitswesen (allgemein)",
    "Krankenhäuser (ohne Forschung und Lehre)",
    "Krankenhäuser (ohne Forschung und Lehre) und teilstationäre Versorgung",
    "Medizinische Einrichtungen für nicht stationäre Versorgung", "Gebäude für Reha, Kur und Genesung",
    "Bildungseinrichtungen (allgemein)", "Schulen", "Kinderbetreuungseinrichtungen",
    "Kultureinrichtungen (allgemein)", "Bibliotheken / Archive", "Ausstellungsgebäude",
    "Veranstaltungsgebäude", "Gemeinschafts- / Gemeindehäuser", "Opern / Theater",
    "Sporteinrichtungen (allgemein)", "Sporthallen", "Fitnessstudios", "Schwimmhallen",
    "Gebäude für Sportaußenanlagen", "Verpflegungseinrichtungen (allgemein)",
    "Beherbergungsstätten (allgemein)", "Hotels / Pensionen", "Jugendherbergen u. Ferienhäuser",
    "Gaststätten", "Mensen u. Kantinen", "Gewerbliche und industrielle Gebäude (allgemein)",
    "Gewerbliche und industrielle Gebäude - schwere Arbeit, stehende Tätigkeit",
    "Gewerbliche und industrielle Gebäude - Mischung aus leichter u. schwerer Arbeit",
    "Gewerbliche und industrielle Gebäude - leichte Arbeit, überwiegend sitzende Tätigkeit",
    "Gebäude für Lagerung", "Verkaufsstätten (allgemein)", "Kaufhäuser",
    "Kaufhauszentren / Einkaufszentren", "Märkte", "Märkte mit sehr hohem Anteil von Kühlung für Lebensmittel",
    "Läden", "Läden mit sehr hohem Anteil von Kühlung für Lebensmittel", "Fernmeldetechnik", "Sonstiges",
]
NWGTYPEN = [{"ID": i + 1, "Bezeichnung": name} for i, name in enumerate(NWG)]

# --- Component proof of existing buildings (GEG Anlage 7) --------------------------------------------
# U1: residential buildings and zones of at least 19 °C; U2: zones of 12 to below 19 °C.
# Typ: 1 outside walls, 2 windows, 3 pitched roofs, top ceilings and knee walls, 4 flat roofs,
# 5 walls and ceilings toward ground or unheated spaces, 6 ceilings downward to outside air,
# 7 cases valid for every element, 8 outside doors, 9 curtain walls, 10 glass roofs.
HINT1 = "Wohngebäude und Zonen von Nichtwohngebäuden mit Innentemperaturen ≥ 19 °C"
HINT2 = "Zonen von Nichtwohngebäuden mit Innentemperaturen von 12 bis < 19 °C"
BTN = table(
    ["ID", "Typ", "Bezeichnung", "U1", "U2"],
    (1, 1, "1a Außenwände: Ersatz oder erstmaliger Einbau", 0.24, 0.35),
    (2, 1, "1b Außenwände: Bekleidung, Verschalung, Mauervorsatzschale oder Dämmschicht außen, "
           "Erneuerung des Außenputzes", 0.24, 0.35),
    (10, 2, "2a Fenster und Fenstertüren: Ersatz oder erstmaliger Einbau, zusätzliche Vor- oder Innenfenster",
     1.3, 1.9),
    (11, 2, "2b Dachflächenfenster: Ersatz oder erstmaliger Einbau, zusätzliche Vor- oder Innenfenster", 1.4, 1.9),
    (12, 2, "2c Fenster, Fenstertüren, Dachflächenfenster: Ersatz der Verglasung oder verglaster Flügelrahmen (Ug)",
     1.1, None),
    (13, 2, "2f Fenstertüren mit Klapp-, Falt-, Schiebe- oder Hebemechanismus", 1.6, 1.9),
    (14, 2, "2g Fenster, Fenstertüren, Dachflächenfenster mit Sonderverglasung", 2.0, 2.8),
    (15, 2, "2h Sonderverglasungen: Ersatz der Verglasung oder verglaster Flügelrahmen (Ug)", 1.6, None),
    (20, 3, "3a Dachflächen einschließlich Dachgauben, Wände gegen unbeheizten Dachraum, "
            "oberste Geschossdecken", 0.24, 0.35),
    (25, 4, "3c Flachdächer", 0.20, 0.35),
    (30, 5, "4a Wände gegen Erdreich oder unbeheizte Räume, Decken nach unten gegen Erdreich oder unbeheizte Räume",
     0.30, None),
    (31, 5, "4b Fußbodenaufbauten auf der beheizten Seite", 0.50, None),
    (35, 6, "4c Decken nach unten an Außenluft", 0.24, 0.35),
    (40, 7, "Dämmschichtdicke aus technischen Gründen begrenzt: höchstmögliche Dicke mit λ ≤ 0,035 W/(mK)",
     None, None),
    (41, 7, "Dämmung durch Einblasen oder aus nachwachsenden Rohstoffen: höchstmögliche Dicke mit λ ≤ 0,045 W/(mK)",
     None, None),
    (45, 8, "2j Außentüren", 1.8, 1.8),
    (50, 9, "2d Vorhangfassaden in Pfosten-Riegel-Konstruktion: Ersatz oder erstmaliger Einbau (Uc)", 1.5, 1.9),
    (51, 9, "2i Vorhangfassaden mit Sonderverglasung (Uc)", 2.3, 3.0),
    (55, 10, "2e Glasdächer: Ersatz oder erstmaliger Einbau, Ersatz der Verglasung", 2.0, 2.7),
)
for b in BTN:
    b["Hint1"], b["Hint2"] = HINT1, HINT2

# --- Reduction factors of sun protection (DIN 4108-2, Tabelle 7) --------------------------------------
# Fc1/Fc2: sun-protection glazing (g <= 0.40), Fc3/Fc4: other glazing; Fc1/Fc3 double, Fc2/Fc4
# triple glazing (the column the room page picks: 1 + (glazing type not 1) + (g > 0.40 ? 2 : 0)).
FC = table(
    ["ID", "Sonnenschutz", "Fc1", "Fc2", "Fc3", "Fc4"],
    (1, "ohne Sonnenschutzvorrichtung", 1.0, 1.0, 1.0, 1.0),
    (2, "innen oder zwischen den Scheiben: weiß oder hoch reflektierend, geringe Transparenz", 0.65, 0.70, 0.65, 0.70),
    (3, "innen oder zwischen den Scheiben: helle Farben oder geringe Transparenz", 0.75, 0.80, 0.75, 0.80),
    (4, "innen oder zwischen den Scheiben: dunkle Farben oder höhere Transparenz", 0.90, 0.90, 0.85, 0.85),
    (5, "außen: Fensterläden, Rollläden, 3/4 geschlossen", 0.35, 0.30, 0.30, 0.25),
    (6, "außen: Fensterläden, Rollläden, geschlossen", 0.15, 0.10, 0.10, 0.10),
    (7, "außen: Jalousie und Raffstore, drehbare Lamellen, 45° Lamellenstellung", 0.30, 0.25, 0.25, 0.20),
    (8, "außen: Jalousie und Raffstore, drehbare Lamellen, 10° Lamellenstellung", 0.20, 0.15, 0.15, 0.10),
    (9, "außen: Markise, parallel zur Verglasung", 0.30, 0.25, 0.25, 0.20),
    (10, "außen: Vordächer, Markisen allgemein, freistehende Lamellen", 0.55, 0.50, 0.50, 0.40),
)
for i, f in enumerate(FC):
    f["Nr"] = i + 1

# --- Heat-pump default test conditions (DIN EN 14825, average climate; DIN V 18599-5) ---------------
# Outside temperatures of the part-load points A -7, B +2, C +7 °C, design -10 °C, bivalent point -7 °C;
# flow temperatures for the low (35 °C, nTn) and medium (55 °C, mTn) temperature application;
# part-load ratios 88, 54 and 35 %. Capacities and COPs come from the product's data sheet.
def wp(name, kind):
    return {"strName": name, "WPType": kind,
            "Theta_e_A": -7, "Theta_e_B": 2, "Theta_e_C": 7, "Theta_e_tlc": -10,
            "Theta_e_F_nTn": -7, "Theta_e_F_mTn": -7, "Theta_e_rated_nTn": -10, "Theta_e_rated_mTn": -10,
            "Theta_VL_A_nTn": 34, "Theta_VL_A_mTn": 52, "Theta_VL_B_nTn": 30, "Theta_VL_B_mTn": 42,
            "Theta_VL_C_nTn": 27, "Theta_VL_C_mTn": 36, "Theta_VL_F_nTn": 34, "Theta_VL_F_mTn": 52,
            "Theta_VL_WTOL": 52,
            "Phi_Geb_A": 88.0, "Phi_Geb_B": 54.0, "Phi_Geb_C": 35.0, "Phi_Geb_F_nTn": 88.0, "Phi_Geb_F_mTn": 88.0}


WPDEFAULT = [wp("Luft/Wasser-Wärmepumpe (DIN EN 14825, mittleres Klima)", 1),
             wp("Sole/Wasser-Wärmepumpe (DIN EN 14825, mittleres Klima)", 2),
             wp("Wasser/Wasser-Wärmepumpe (DIN EN 14825, mittleres Klima)", 3)]

# --- Files ------------------------------------------------------------------------------------------
FILES = [
    ("Typ.adb", "BauteilTypTabelle", TYPEN, True),
    ("fenstertyp.adb", "FensterTypTabelle", FENSTERTYPEN, True),
    ("WBTyp.adb", "WBTypTabelle", WBTYPEN, False),
    ("BSTTyp.adb", "BSTTypTabelle", BSTTYPEN, False),
    ("BSTNorm.adb", "BSTNormTabelle", BSTNORMEN, True),
    ("BSTLCAVersion.adb", "BSTLCAVersionTabelle", [], False),
    ("QNGTypes.adb", "QNGTypesTabelle", [], False),
    ("KG.adb", "KGTabelle", KOSTENGRUPPEN, True),
    ("anlagen2.adb", "Anlagen2Tabelle", ANLAGEN2, False),
    ("anlagen2input.adb", "EnergieInputTabelle2", ANLAGENINPUT, False),
    ("anlagen2detail.adb", "AnlagenDetailTabelle", ANLAGENDETAIL, False),
    ("Var.adb", "VarTabelle", [], True),
    ("Form.adb", "FormTabelle", [], True),
    ("Werte.adb", "GrafikwerteTabelle", [], True),
    ("Werte2.adb", "TabellenWerteTabelle", [], False),
    ("Ori.adb", "AusrichtungsTabelle", ORI, True),
    ("Ori2.adb", "AusrichtungsTabelle2", ORI2, True),
    ("Klima.adb", "KlimaTabelle", [], False),
    ("NWGTyp2.adb", "NWGTypTabelleGEG", NWGTYPEN, False),
    ("btn13.adb", "Bauteilnachweis13Tabelle", BTN, False),
    ("etr.adb", "ETRTabelle", ETR, True),
    ("userprofile.adb", "tblUserProfiles", USERPROFILES, False),
    ("dhwprofile.adb", "tblDHWProfiles", DHWPROFILES, False),
    ("prinzipskizzen.adb", "PrinzipskizzenTabelle", PRINZIPSKIZZEN, True),
    ("kosten.adb", "KostenTabelle", [], False),
    ("QNGMaterial.adb", "QNGMaterialTabelle", [], False),
    ("QNGETR.adb", "QNGETRTabelle", [], True),
    ("QNGClass.adb", "QNGClassTabelle", [], True),
    ("fc.adb", "FcTabelle", FC, True),
    ("WPDefault.adb", "WPDataDefaultTable", WPDEFAULT, False),
]

# --- Kernel tables (resources/kernel/, UTF-8) -------------------------------------------------------
# Their column lists are those the kernel factory reads (src/calc/KernelTabellen.cpp).
MONTHS = [("M%d" % m, "float") for m in range(1, 13)]
KERNEL_COLUMNS = {
    "Klimazonen.adb": [("ID", "text"), ("Name", "text"), ("Art", "text"), ("Fall", "int"),
                       ("Orientierung", "int"), ("Neigung", "int"), ("Jahr", "float")] + MONTHS,
    "Fx.adb": [("FxCase", "int"), ("Bezeichnung", "text"), ("BMin", "float"), ("BMax", "float"),
               ("RMin", "float"), ("RMax", "float"), ("FxHeizung", "float"), ("FxKuehlung", "float"),
               ("Quelle", "text")],
    "Luftdichtheit.adb": [("Kategorie", "int"), ("Bezeichnung", "text"), ("n50", "float"), ("n50RLT", "float"),
                          ("Quelle", "text")],
    "Bilanzparameter.adb": [("Kennwert", "text"), ("Wert", "float"), ("Einheit", "text"), ("Abschnitt", "text"),
                            ("Quelle", "text")],
    "Referenzgebaeude.adb": [("Gesetz", "text"), ("Gebaeudeart", "text"), ("Temperaturbereich", "text"),
                             ("Bauteil", "text"), ("Kategorie", "int"), ("Kennwert", "text"), ("Wert", "float"),
                             ("Einheit", "text"), ("Quelle", "text")],
    "Nutzungsprofile.adb": [("strObjectID", "text"), ("Bezeichnung", "text"), ("Wohnen", "bool"),
                            ("UPTempHSoll", "float"), ("UPQip", "float"), ("UPQifac", "float"),
                            ("UPVa", "float"), ("UPAnnualOpDays", "float"), ("UPTempCSoll", "float"),
                            ("UPDeltaTempNA", "float"), ("UPBeginNutz", "float"), ("UPEndNutz", "float"),
                            ("UPBeginH", "float"), ("UPEndH", "float"), ("UPBeginV", "float"),
                            ("UPEndV", "float"), ("UPHNe", "float")],
    "Energietraeger.adb": [("ID", "text"), ("Name", "text"), ("Art", "text"), ("Kategorie", "int"),
                           ("ETR", "int"), ("fpGesamt", "float"), ("fpNE", "float"), ("HsHi", "float"),
                           ("CO2", "float"), ("CO2Kohle", "float"), ("CO2Bio", "float"),
                           ("CO2BioGebaeudenah", "float"), ("fpBio", "float"), ("fpBioGebaeudenah", "float"),
                           ("Basis", "text")],
}


def energy_sources():
    """The kernel's carriers with the figures of the carrier catalogue (the ETR rows above).

    Art "K": built-in sources of every kernel building; "U": the fixed user carriers; "F": the
    user carriers of district heat with the variant's own factor; "B": the bio carriers, whose
    fossil part takes the figures of carrier "ETR" fossil counterpart and whose bio part those of
    the bio carrier. Figures the catalogue does not hold stay empty: the total primary-energy
    factors, the district heat from coal and the primary-energy factors of the bio share.
    """
    etr = {row["ID"]: row for row in ETR}

    def carrier(kernel_id, name, art, category, nr, base=None):
        r = etr[nr]
        return {"ID": kernel_id, "Name": name or r["Bezeichung"], "Art": art, "Kategorie": category, "ETR": nr,
                "fpNE": r["fp_Netz"], "HsHi": r["fHsHi"], "CO2": r["Emis_CO2_Netz"], "Basis": base}

    rows = []
    for kernel_id, nr in [("id_FuelOil", 1), ("id_NaturalGas", 2), ("id_LiquidGas", 3), ("id_MineralCoal", 4),
                          ("id_BrownCoal", 5), ("id_CoGen_Fossil", 6), ("id_CoGen_Renewable", 7),
                          ("id_HeatPlant_Fossil", 8), ("id_HeatPlant_Renewable", 9), ("id_Electrical", 10),
                          ("id_Wood", 11), ("id_WoodPellets", 12), ("id_OwnNaturalGasL", 13), ("id_FuelOilS", 15),
                          ("id_WoodChips", 16), ("id_RenewableElectrical", 17),
                          ("id_RenewableElectricalProduced", 17), ("id_BioMass_Gaseous", 18),
                          ("id_BioMass_Liquid", 19), ("id_Biomass_BioOil", 19)]:
        rows.append(carrier(kernel_id, None, "K", etr[nr]["Kategorie"], nr))
    for kernel_id, name, category, nr in [("id_FuelOilS", "Heizöl schwer", 0, 15),
                                          ("id_OwnNaturalGasL", "Erdgas L", 5, 13),
                                          ("id_WoodChips", "Hackschnitzel", 10, 16),
                                          ("id_WoodPellets", "Pellets", 10, 12)]:
        rows.append(carrier(kernel_id, name, "U", category, nr))
    for kernel_id, category, nr in [("id_UserCoGen_Fossil", 1, 6), ("id_UserCoGen_Renewable", 1, 7),
                                    ("id_UserHeatPlant_Fossil", 2, 8), ("id_UserHeatPlant_Renewable", 2, 9)]:
        rows.append(carrier(kernel_id, "Fernwärme (benutzerdefiniert)", "F", category, nr))
    for kernel_id, name, category, fossil, bio, base in [
            ("id_UserBiomass_BioGasBW", "Biogas (bezogen)", 8, 2, 18, "id_BioMass_Gaseous"),
            ("id_UserBiomass_BioGasCoGen", "Biogas (bezogen)", 8, 2, 18, "id_BioMass_Gaseous"),
            ("id_UserBiomass_BioGasLiquidBW", "Bio-Flüssiggas (bezogen)", 8, 3, 20, "id_BioMass_Gaseous"),
            ("id_UserBiomass_BioGasLiquidCoGen", "Bio-Flüssiggas (bezogen)", 8, 3, 20, "id_BioMass_Gaseous"),
            ("id_UserBiomass_BioOilBW", "Bio-Öl (bezogen)", 9, 1, 19, "id_BioMass_Liquid"),
            ("id_UserBiomass_BioOilCoGen", "Bio-Öl (bezogen)", 9, 1, 19, "id_BioMass_Liquid")]:
        row = carrier(kernel_id, name, "B", category, fossil, base)
        row["ETR"] = bio
        row["HsHi"] = etr[bio]["fHsHi"]
        row["CO2Bio"] = etr[bio]["Emis_CO2_Netz"]
        row["CO2BioGebaeudenah"] = etr[bio]["Emis_CO2_Geb"]
        rows.append(row)
    return rows


def usage_profiles():
    """The balance figures of the usage profiles of seed/UP.csv; residential keys begin with "w"."""
    path = os.path.join(OUT, "seed", "UP.csv")
    lines = [l for l in open(path, encoding="utf-8").read().splitlines() if l and not l.startswith("#")]
    header = lines[0].split(";")
    rows = []
    for line in lines[1:]:
        r = dict(zip(header, line.split(";")))
        num = lambda k: float(r[k]) if r.get(k, "") != "" else None

        def hour(k, end=False):
            # "hh:mm" as hours of the day; an end at midnight is the end of the day.
            if r.get(k, "") == "":
                return None
            h, m = r[k].split(":")
            v = int(h) + int(m) / 60.0
            return 24.0 if end and v < 0.00024 else v
        rows.append({"strObjectID": r["strObjectID"], "Bezeichnung": r["Bezeichnung"],
                     "Wohnen": r["strObjectID"].startswith("w"), "UPTempHSoll": num("UPTempHSoll"),
                     "UPQip": num("UPQip"), "UPQifac": num("UPQifac"), "UPVa": num("UPVa"),
                     "UPAnnualOpDays": num("UPAnnualOpDays"), "UPTempCSoll": num("UPTempCSoll"),
                     "UPDeltaTempNA": num("UPDeltaTempNA"),
                     "UPBeginNutz": hour("UPBeginNutz"), "UPEndNutz": hour("UPEndNutz", True),
                     "UPBeginH": hour("UPBeginH"), "UPEndH": hour("UPEndH", True),
                     "UPBeginV": hour("UPBeginV"), "UPEndV": hour("UPEndV", True),
                     "UPHNe": num("UPHNe")})
    return rows


def write_kernel(file_name, rows):
    cols = KERNEL_COLUMNS[file_name]
    lines = [",".join(quote(name) for name, _ in cols)]
    for row in rows:
        lines.append(",".join(value(row.get(name), kind) for name, kind in cols))
    folder = os.path.join(OUT, "kernel")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, file_name), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("utf-8"))


# --- The envelope figures that public documents print ---------------------------------------------
# Each row names the address it is typed from; "eine Quelle" marks a figure only one document
# prints. The standard itself is not at hand, so nothing else is shipped.
N50_SOURCE = ("https://effizienzr.de/wie-dicht-ist-pflicht-und-wer-legt-das-fest/ "
              "(\"nach DIN V 18599\", Ausgabe nicht genannt; eine Quelle)")


def airtightness():
    """n50 in 1/h by category; category I with air handling in n50RLT (the page's second value)."""
    return [{"Kategorie": k, "Bezeichnung": name, "n50": n50, "n50RLT": rlt, "Quelle": N50_SOURCE}
            for k, name, n50, rlt in [
                (1, "Kategorie I (neue Gebäude; mit Fensterlüftung 2, mit Lüftungsanlage 1)", 2, 1),
                (2, "Kategorie II (Gebäude, die nicht gemessen wurden)", 4, None),
                (3, "Kategorie III (teilsanierte Gebäude)", 6, None),
                (4, "Kategorie IV (nicht sanierte Gebäude mit offensichtlichen Undichtigkeiten)", 10, None)]]


FX_SOURCE = ("KALKSANDSTEIN – Wärmeschutz (01/2009), Tafel 12 \"Temperaturkorrekturfaktoren Fx für "
             "erdberührte Bauteile (aus DIN V 18599-2 bzw. DIN V 4108-6)\", Zeile %s: "
             "https://www.yumpu.com/de/document/view/27580207/pdf-download-kalksandstein/30; eine Quelle")


def fx_rows():
    """The rows 1 to 12 of the printed table, by the kernel's cases (the type rules of the building
    step). B' below 5, 5 to 10 and above 10 m; R up to 1 and above 1 m²K/W. The cooling column
    has no public figure."""
    rows = []

    def add(case, name, line, fx, b=(None, None), r=(None, None)):
        rows.append({"FxCase": case, "Bezeichnung": name, "BMin": b[0], "BMax": b[1], "RMin": r[0],
                     "RMax": r[1], "FxHeizung": fx, "Quelle": FX_SOURCE % line})
    add(0, "Außenwand, Fenster, Decke über Außenluft", "1", 1.0)
    add(1, "Dach (als Systemgrenze)", "2", 1.0)
    add(2, "Dachgeschossdecke (Dachraum nicht ausgebaut)", "3", 0.8)
    add(3, "Wände und Decken zu unbeheizten Räumen", "5", 0.5)
    add(4, "Wände und Decken zu unbeheizten Räumen (Innenbauteile)", "5", 0.5)
    add(5, "Wände und Fenster zu unbeheiztem Glasvorbau mit Einfachverglasung", "7", 0.8)
    add(6, "Wände und Fenster zu unbeheiztem Glasvorbau mit Zweischeibenverglasung", "8", 0.7)
    add(7, "Wände und Fenster zu unbeheiztem Glasvorbau mit Wärmeschutzverglasung", "9", 0.5)
    add(22, "Wände und Decken zu Abseiten (Drempel)", "4", 0.8)
    bands = [(None, 5.0), (5.0, 10.0), (10.0, None)]
    low, high = (None, 1.0), (1.0, None)
    for b, (f1, f2) in zip(bands, [(0.30, 0.45), (0.25, 0.40), (0.20, 0.35)]):
        add(8, "Fußboden des beheizten Kellers", "10", f1, b, low)
        add(8, "Fußboden des beheizten Kellers", "10", f2, b, high)
    add(9, "Wand des beheizten Kellers", "11", 0.40, r=low)
    add(9, "Wand des beheizten Kellers", "11", 0.60, r=high)
    for b, (f1, f2) in zip(bands, [(0.45, 0.60), (0.40, 0.50), (0.25, 0.35)]):
        add(10, "Fußboden auf dem Erdreich ohne Randdämmung", "12", f1, b, low)
        add(10, "Fußboden auf dem Erdreich ohne Randdämmung", "12", f2, b, high)
    return rows


def balance_constants():
    """a0 and tau0 of the heating utilisation factor (monthly method): printed for DIN V 4108-6,
    not for DIN V 18599-2."""
    source = ("DIN V 4108-6:2003-06 Tabelle 12 (monatlich), nach "
              "https://geweb.de/OWS/Programm/ows_lerneinheit?lp=2144&s=7; eine Quelle")
    geb = "https://www.geb-info.de/fachwissen/vorteile-des-beiblatts-2-der-din-4108-teil-2-ps-werte-aus-dem-katalog"
    schoeck = "https://schoeck.com/de/geg-waermebruecken-nachweis"
    baunetz = ("https://www.baunetzwissen.de/flachdach/fachwissen/normen/"
               "din-4108-beiblatt-2-waermeschutz-und-energie-einsparung-in-gebaeuden--waermebruecken-904481")
    volume = ("EnEV Anlage 1 Nr. 2.4, nach "
              "https://wiki.energie-m.de/wiki/index.php?oldid=1720&title=Nettoraumvolumen")
    rows = [{"Kennwert": "a_H0", "Wert": 1, "Einheit": "-", "Abschnitt": "DIN V 4108-6 Tabelle 12",
             "Quelle": source},
            {"Kennwert": "tau_H0", "Wert": 16, "Einheit": "h", "Abschnitt": "DIN V 4108-6 Tabelle 12",
             "Quelle": source},
            {"Kennwert": "dU_WB_ohne", "Wert": 0.10, "Einheit": "W/(m2K)", "Abschnitt": "DIN 4108 Beiblatt 2",
             "Quelle": "pauschal ohne Nachweis, nach " + geb + " und " + schoeck},
            {"Kennwert": "dU_WB_Innendaemmung", "Wert": 0.15, "Einheit": "W/(m2K)",
             "Abschnitt": "DIN 4108 Beiblatt 2", "Quelle": "Innendämmung, nach " + schoeck + "; eine Quelle"},
            {"Kennwert": "dU_WB_A", "Wert": 0.05, "Einheit": "W/(m2K)", "Abschnitt": "DIN 4108 Beiblatt 2:2019-06",
             "Quelle": "Kategorie A, nach " + geb + ", " + baunetz + " und " + schoeck},
            {"Kennwert": "dU_WB_B", "Wert": 0.03, "Einheit": "W/(m2K)", "Abschnitt": "DIN 4108 Beiblatt 2:2019-06",
             "Quelle": "Kategorie B, nach " + baunetz + " und " + schoeck},
            {"Kennwert": "f_Ve_bis3", "Wert": 0.76, "Einheit": "-", "Abschnitt": "EnEV Anlage 1 Nr. 2.4",
             "Quelle": "Wohngebäude bis zu drei Vollgeschossen, " + volume},
            {"Kennwert": "f_Ve_ab4", "Wert": 0.80, "Einheit": "-", "Abschnitt": "EnEV Anlage 1 Nr. 2.4",
             "Quelle": "übrige Wohngebäude, " + volume},
            {"Kennwert": "n_hyg_Wohnen", "Wert": 0.5, "Einheit": "1/h", "Abschnitt": "DIN 4108-2 4.2.3",
             "Quelle": "Planungswert nach https://www.daemmen-und-sanieren.de/fenster/ratgeber/fensterlueftung und "
                       "https://schimmelpilzexpertise.de/glossar/mindestluftwechsel; als Wert der DIN V 18599-10 "
                       "nicht bestätigt"}]
    # Constants the balances need that no public document at hand prints: listed without a value,
    # so that a user who holds the standard sees the key to fill in the data folder.
    for key, unit, section in [("F_w", "-", "DIN V 18599-2"), ("h_r_eps", "W/(m2K)", "DIN V 18599-2"),
                               ("dtheta_er", "K", "DIN V 18599-2"), ("F_f_bis45", "-", "DIN V 18599-2"),
                               ("F_f_ueber45", "-", "DIN V 18599-2"), ("theta_h_alternativ", "°C", "DIN V 18599-10"),
                               ("C_wirk_leicht", "Wh/(m2K)", "DIN V 18599-2"),
                               ("C_wirk_mittel", "Wh/(m2K)", "DIN V 18599-2"),
                               ("C_wirk_schwer", "Wh/(m2K)", "DIN V 18599-2"),
                               ("e_wind", "-", "DIN V 18599-2"), ("f_wind", "-", "DIN V 18599-2"),
                               ("c_Absenkung", "-", "DIN V 18599-2"), ("c_Abschaltung", "-", "DIN V 18599-2"),
                               ("tau_NA", "h", "DIN V 18599-2"), ("n_win_min", "1/h", "DIN V 18599-2"),
                               ("dtheta_iz_min", "K", "DIN V 18599-2"), ("a_C0", "-", "DIN V 18599-2"),
                               ("tau_C0", "h", "DIN V 18599-2"), ("c_Unterlueftung", "-", "DIN V 18599-2"),
                               ("f_w_geschuetzt", "-", "DIN V 18599-2"), ("f_w_mittel", "-", "DIN V 18599-2"),
                               ("f_w_exponiert", "-", "DIN V 18599-2")]:
        rows.append({"Kennwert": key, "Wert": None, "Einheit": unit, "Abschnitt": section,
                     "Quelle": "keine öffentliche Quelle"})
    return rows


# --- The reference buildings of the law ------------------------------------------------------------
# GEG 2020 (BGBl. I 2020, 1728), Anlage 1 (residential) and 2 (non-residential), and the maxima of
# the mean U-values of Anlage 3. The later law versions take the 2020 rows: their text is not at
# hand here, and their Quelle says so.
LATER = " (Text von 2020; spätere Fassung hier nicht geprüft)"
HIGH, LOW = "ab 19", "12 bis 19"  # set point in heating at least 19 °C; 12 to below 19 °C


def reference_rows():
    a1 = lambda nr: "GEG 2020, Anlage 1 Nr. %s (BGBl. I 2020, 1767 - 1768)" % nr
    a2 = lambda nr: "GEG 2020, Anlage 2 Nr. %s (BGBl. I 2020, 1769 - 1773)" % nr
    a3 = lambda nr: "GEG 2020, Anlage 3 Nr. %s (BGBl. I 2020, 1774)" % nr
    unit = {"U": "W/(m2K)", "dU": "W/(m2K)", "g": "-", "tau": "-", "Umax": "W/(m2K)"}
    base = []

    def row(kind, band, bauteil, category, quantity, value, source, unit_text=None):
        base.append({"Gebaeudeart": kind, "Temperaturbereich": band, "Bauteil": bauteil, "Kategorie": category,
                     "Kennwert": quantity, "Wert": value, "Einheit": unit_text or unit[quantity], "Quelle": source})

    # Residential. Element categories: 1 toward outside air, 2 toward ground or unheated spaces,
    # 3 roof, top ceiling, knee wall, 4 outside door, 7 door toward an unheated space. Window
    # categories: 3 glass roof, 4 light band, 5 light dome, 6 and 7 window (7 with sun-protection
    # glass), 8 and 9 roof window (9 with sun-protection glass).
    for c, nr, u in [(1, "1.1", 0.28), (2, "1.2", 0.35), (3, "1.3", 0.20), (4, "1.7", 1.8), (7, "1.7", 1.8)]:
        row("WG", None, "Bauteil", c, "U", u, a1(nr))
    for c, nr, u, g in [(3, "1.5", 1.4, 0.60), (4, "1.5", 1.4, 0.60), (5, "1.6", 2.7, 0.64), (6, "1.4", 1.3, 0.60),
                        (7, "1.4", 1.3, 0.60), (8, "1.5", 1.4, 0.60), (9, "1.5", 1.4, 0.60)]:
        row("WG", None, "Fenster", c, "U", u, a1(nr))
        row("WG", None, "Fenster", c, "g", g, a1(nr))
    row("WG", None, "Waermebruecken", 0, "dU", 0.05, a1("2"))
    row("WG", None, "Luftdichtheit", 0, "Kategorie", 1, a1("4"), "I = 1")
    row("WG", None, "Sonnenschutz", 0, "vorhanden", 0, a1("5"), "0 = keine")
    row("WG", None, "Kuehlung", 0, "vorhanden", 0, a1("8"), "0 = keine")
    row("WG", None, "Gebaeudeautomation", 0, "Klasse", 3, a1("10"), "A = 1 … D = 4")

    # Non-residential, by the zone's set point in heating. Window category 1 and 2: curtain wall
    # (2 with sun-protection glass).
    for band, col in [(HIGH, 0), (LOW, 1)]:
        for c, nr, u in [(1, "1.1", (0.28, 0.35)), (2, "1.3", (0.35, 0.35)), (3, "1.4", (0.20, 0.35)),
                         (4, "1.10", (1.8, 2.9)), (7, "1.10", (1.8, 2.9))]:
            row("NWG", band, "Bauteil", c, "U", u[col], a2(nr))
        for c, nr, u, g, tau in [(1, "1.2", (1.4, 1.9), (0.48, 0.60), (0.72, 0.78)),
                                 (3, "1.5", (2.7, 2.7), (0.63, 0.63), (0.76, 0.76)),
                                 (4, "1.6", (2.4, 2.4), (0.55, 0.55), (0.48, 0.48)),
                                 (5, "1.7", (2.7, 2.7), (0.64, 0.64), (0.59, 0.59)),
                                 (6, "1.8", (1.3, 1.9), (0.60, 0.60), (0.78, 0.78)),
                                 (8, "1.9", (1.4, 1.9), (0.60, 0.60), (0.78, 0.78))]:
            row("NWG", band, "Fenster", c, "U", u[col], a2(nr))
            row("NWG", band, "Fenster", c, "g", g[col], a2(nr))
            row("NWG", band, "Fenster", c, "tau", tau[col], a2(nr))
        # Sun-protection glass: the U-value of its window kind, g and tau of Nr. 1.14.
        for c, nr, u, tau in [(2, "1.2", (1.4, 1.9), 0.58), (7, "1.8", (1.3, 1.9), 0.62),
                              (9, "1.9", (1.4, 1.9), 0.62)]:
            row("NWG", band, "Fenster", c, "U", u[col], a2(nr))
            row("NWG", band, "Fenster", c, "g", 0.35, a2("1.14"))
            row("NWG", band, "Fenster", c, "tau", tau, a2("1.14"))
        row("NWG", band, "Waermebruecken", 0, "dU", (0.05, 0.1)[col], a2("1.11"))
        row("NWG", band, "Luftdichtheit", 0, "Kategorie", 1, a2("1.12"), "I = 1")
        # The maxima of the mean U-values: 1 opaque, 2 transparent, 3 curtain walls, 4 glass
        # roofs, light bands and light domes.
        for c, u in [(1, (0.28, 0.50)), (2, (1.5, 2.8)), (3, (1.5, 3.0)), (4, (2.5, 3.1))]:
            row("NWG", band, "Mittelwert", c, "Umax", u[col], a3(str(c)))

    rows = []
    for law in ["GEG 2020", "GEG 2023", "GEG 2024"]:
        for r in base:
            r = dict(r, Gesetz=law)
            if law != "GEG 2020":
                r["Quelle"] += LATER
            rows.append(r)
    return rows


KERNEL_FILES = [("Klimazonen.adb", []), ("Fx.adb", fx_rows()), ("Luftdichtheit.adb", airtightness()),
                ("Bilanzparameter.adb", balance_constants()), ("Referenzgebaeude.adb", reference_rows()),
                ("Nutzungsprofile.adb", usage_profiles()), ("Energietraeger.adb", energy_sources())]

if __name__ == "__main__":
    for file_name, dataset, rows, ansi in FILES:
        write(file_name, dataset, rows, ansi)
    for file_name, rows in KERNEL_FILES:
        if file_name == "Klimazonen.adb" and os.path.exists(os.path.join(OUT, "kernel", file_name)):
            continue  # its rows come from the climate tool
        write_kernel(file_name, rows)
    print("%d files written to %s" % (len(FILES) + len(KERNEL_FILES), OUT))

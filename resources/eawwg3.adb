[Formtext Zeile 0] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 1] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 2] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
°[Formtext Zeile 3] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 4] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
°[Formtext Zeile 5] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 6] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
°[Formtext Zeile 7] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 8] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 9] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 10] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 11] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 12] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 13] Platzhalter des amtlichen Wortlauts.
°[Formtext Zeile 14] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 15] Platzhaltertext.
[Formtext Zeile 16] Platzhaltertext.
[Formtext Zeile 17] Platzhaltertext.
[Formtext Zeile 18] Platzhaltertext.
[Formtext Zeile 19] Platzhaltertext.
[Formtext Zeile 20] Platzhaltertext.
[Formtext Zeile 21] Platzhaltertext.
[Formtext Zeile 22] Platzhaltertext.
°[Formtext Zeile 23] Platzhaltertext.
[Formtext Zeile 24] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 25] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 26] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
°[Formtext Zeile 27] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
|[Formtext Zeile 28] Überschrift
[Formtext Zeile 29] Platzhaltertext.
[Formtext Zeile 30] _Hinweis: Platzhaltertext.
[Formtext Zeile 31] Platzhaltertext.
[Formtext Zeile 32] Platzhaltertext.
°[Formtext Zeile 33] Platzhaltertext.

@[Formtext Zeile 35] Überschrift
[Formtext Zeile 36] Platzhaltertext.
[Formtext Zeile 37] _Hinweis: Platzhaltertext.
[Formtext Zeile 38] Platzhaltertext.
[Formtext Zeile 39] Platzhaltertext.
°[Formtext Zeile 40] Platzhaltertext.

|[Formtext Zeile 42] Überschrift
[Formtext Zeile 43] Platzhaltertext.
[Formtext Zeile 44] _Hinweis: Platzhaltertext.
[Formtext Zeile 45] Platzhaltertext.
[Formtext Zeile 46] Platzhaltertext.
°[Formtext Zeile 47] Platzhaltertext.

@[Formtext Zeile 49] Überschrift
[Formtext Zeile 50] Platzhaltertext.
[Formtext Zeile 51] _Hinweis: Platzhaltertext.
[Formtext Zeile 52] Platzhaltertext.
[Formtext Zeile 53] Platzhaltertext.
°[Formtext Zeile 54] Platzhaltertext.

|[Formtext Zeile 56] Überschrift
[Formtext Zeile 57] Platzhaltertext.
[Formtext Zeile 58] _Hinweis: Platzhaltertext.
[Formtext Zeile 59] Platzhaltertext.
[Formtext Zeile 60] Platzhaltertext.
°[Formtext Zeile 61] Platzhaltertext.

@[Formtext Zeile 63] Überschrift
[Formtext Zeile 64] Platzhaltertext.
[Formtext Zeile 65] _Hinweis: Platzhaltertext.
[Formtext Zeile 66] Platzhaltertext.
[Formtext Zeile 67] Platzhaltertext.
°[Formtext Zeile 68] Platzhaltertext.

|[Formtext Zeile 70] Überschrift
[Formtext Zeile 71] Platzhaltertext.
[Formtext Zeile 72] _Hinweis: Platzhaltertext.
[Formtext Zeile 73] Platzhaltertext.
[Formtext Zeile 74] Platzhaltertext.
°[Formtext Zeile 75] Platzhaltertext.

@[Formtext Zeile 77] Überschrift
[Formtext Zeile 78] Platzhaltertext.
[Formtext Zeile 79] _Hinweis: Platzhaltertext.
[Formtext Zeile 80] Platzhaltertext.
[Formtext Zeile 81] Platzhaltertext.
°[Formtext Zeile 82] Platzhaltertext.

|[Formtext Zeile 84] Überschrift
[Formtext Zeile 85] Platzhaltertext.
[Formtext Zeile 86] _Hinweis: Platzhaltertext.
[Formtext Zeile 87] Platzhaltertext.
[Formtext Zeile 88] Platzhaltertext.
°[Formtext Zeile 89] Platzhaltertext.

@[Formtext Zeile 91] Überschrift
[Formtext Zeile 92] Platzhaltertext.
[Formtext Zeile 93] _Hinweis: Platzhaltertext.
[Formtext Zeile 94] Platzhaltertext.
[Formtext Zeile 95] Platzhaltertext.
°[Formtext Zeile 96] Platzhaltertext.

|[Formtext Zeile 98] Überschrift
[Formtext Zeile 99] Platzhaltertext.
[Formtext Zeile 100] _Hinweis: Platzhaltertext.
[Formtext Zeile 101] Platzhaltertext.
[Formtext Zeile 102] Platzhaltertext.
°[Formtext Zeile 103] Platzhaltertext.

@[Formtext Zeile 105] Überschrift
[Formtext Zeile 106] Platzhaltertext.
[Formtext Zeile 107] _Hinweis: Platzhaltertext.
[Formtext Zeile 108] Platzhaltertext.
[Formtext Zeile 109] Platzhaltertext.
°[Formtext Zeile 110] Platzhaltertext.

|[Formtext Zeile 112] Überschrift
[Formtext Zeile 113] Platzhaltertext.
[Formtext Zeile 114] _Hinweis: Platzhaltertext.
[Formtext Zeile 115] Platzhaltertext.
[Formtext Zeile 116] Platzhaltertext.
°[Formtext Zeile 117] Platzhaltertext.

@[Formtext Zeile 119] Überschrift
[Formtext Zeile 120] Platzhaltertext.
[Formtext Zeile 121] _Hinweis: Platzhaltertext.
[Formtext Zeile 122] Platzhaltertext.
[Formtext Zeile 123] Platzhaltertext.
°[Formtext Zeile 124] Platzhaltertext.

|[Formtext Zeile 126] Überschrift
[Formtext Zeile 127] Platzhaltertext.
[Formtext Zeile 128] _Hinweis: Platzhaltertext.
[Formtext Zeile 129] Platzhaltertext.
[Formtext Zeile 130] Platzhaltertext.
°[Formtext Zeile 131] Platzhaltertext.

@[Formtext Zeile 133] Überschrift
[Formtext Zeile 134] Platzhaltertext.
[Formtext Zeile 135] _Hinweis: Platzhaltertext.
[Formtext Zeile 136] Platzhaltertext.
[Formtext Zeile 137] Platzhaltertext.
°[Formtext Zeile 138] Platzhaltertext.

|[Formtext Zeile 140] Überschrift
[Formtext Zeile 141] Platzhaltertext.
[Formtext Zeile 142] _Hinweis: Platzhaltertext.
[Formtext Zeile 143] Platzhaltertext.
[Formtext Zeile 144] Platzhaltertext.
°[Formtext Zeile 145] Platzhaltertext.

@[Formtext Zeile 147] Überschrift
[Formtext Zeile 148] Platzhaltertext.
[Formtext Zeile 149] _Hinweis: Platzhaltertext.
[Formtext Zeile 150] Platzhaltertext.

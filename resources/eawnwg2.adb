[Formtext Zeile 0] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 1] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
°[Formtext Zeile 2] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 3] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 4] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 5] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
°[Formtext Zeile 6] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 7] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
°[Formtext Zeile 8] Platzhalter für den amtlichen Wortlaut des Formulars, der dieser Ausgabe nicht beiliegt.
[Formtext Zeile 9] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 10] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 11] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 12] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 13] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 14] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 15] Platzhalter des amtlichen Wortlauts.
°[Formtext Zeile 16] Platzhalter des amtlichen Wortlauts.
[Formtext Zeile 17] Platzhaltertext.
[Formtext Zeile 18] Platzhaltertext.
[Formtext Zeile 19] Platzhaltertext.
[Formtext Zeile 20] Platzhaltertext.
[Formtext Zeile 21] Platzhaltertext.
[Formtext Zeile 22] Platzhaltertext.
°[Formtext Zeile 23] Platzhaltertext.
|[Formtext Zeile 24] Überschrift
[Formtext Zeile 25] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 26] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 27] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 28] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 29] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 31] Überschrift
[Formtext Zeile 32] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 33] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 34] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 35] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 36] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 38] Überschrift
[Formtext Zeile 39] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 40] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 41] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 42] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 43] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 45] Überschrift
[Formtext Zeile 46] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 47] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 48] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 49] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 50] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 52] Überschrift
[Formtext Zeile 53] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 54] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 55] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 56] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 57] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 59] Überschrift
[Formtext Zeile 60] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 61] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 62] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 63] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 64] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 66] Überschrift
[Formtext Zeile 67] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 68] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 69] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 70] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 71] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 73] Überschrift
[Formtext Zeile 74] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 75] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 76] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 77] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 78] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 80] Überschrift
[Formtext Zeile 81] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 82] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 83] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 84] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 85] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 87] Überschrift
[Formtext Zeile 88] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 89] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 90] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 91] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 92] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 94] Überschrift
[Formtext Zeile 95] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 96] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 97] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 98] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 99] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 101] Überschrift
[Formtext Zeile 102] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 103] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 104] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 105] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 106] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 108] Überschrift
[Formtext Zeile 109] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 110] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 111] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 112] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 113] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 115] Überschrift
[Formtext Zeile 116] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 117] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 118] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 119] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 120] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 122] Überschrift
[Formtext Zeile 123] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 124] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 125] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 126] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 127] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 129] Überschrift
[Formtext Zeile 130] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 131] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 132] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 133] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 134] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 136] Überschrift
[Formtext Zeile 137] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 138] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 139] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 140] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 141] Platzhalter für den amtlichen Wortlaut.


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
[Formtext Zeile 29] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 30] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 31] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 32] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 33] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 35] Überschrift
[Formtext Zeile 36] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 37] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 38] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 39] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 40] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 42] Überschrift
[Formtext Zeile 43] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 44] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 45] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 46] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 47] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 49] Überschrift
[Formtext Zeile 50] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 51] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 52] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 53] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 54] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 56] Überschrift
[Formtext Zeile 57] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 58] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 59] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 60] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 61] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 63] Überschrift
[Formtext Zeile 64] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 65] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 66] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 67] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 68] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 70] Überschrift
[Formtext Zeile 71] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 72] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 73] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 74] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 75] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 77] Überschrift
[Formtext Zeile 78] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 79] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 80] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 81] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 82] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 84] Überschrift
[Formtext Zeile 85] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 86] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 87] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 88] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 89] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 91] Überschrift
[Formtext Zeile 92] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 93] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 94] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 95] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 96] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 98] Überschrift
[Formtext Zeile 99] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 100] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 101] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 102] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 103] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 105] Überschrift
[Formtext Zeile 106] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 107] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 108] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 109] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 110] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 112] Überschrift
[Formtext Zeile 113] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 114] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 115] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 116] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 117] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 119] Überschrift
[Formtext Zeile 120] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 121] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 122] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 123] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 124] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 126] Überschrift
[Formtext Zeile 127] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 128] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 129] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 130] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 131] Platzhalter für den amtlichen Wortlaut.

@[Formtext Zeile 133] Überschrift
[Formtext Zeile 134] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 135] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 136] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 137] Platzhalter für den amtlichen Wortlaut.
°[Formtext Zeile 138] Platzhalter für den amtlichen Wortlaut.

|[Formtext Zeile 140] Überschrift
[Formtext Zeile 141] Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 142] _Hinweis: Platzhalter für den amtlichen Wortlaut.
[Formtext Zeile 143] Platzhalter für den amtlichen Wortlaut.

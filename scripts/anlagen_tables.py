"""Description rows of the systems components: the kinds the systems assistant writes, with
the slots, choices and switches their transfer into the kernel reads. Imported by
reference_tables.py, which writes anlagen2.adb, anlagen2detail.adb and anlagen2input.adb.

No standard default figures are entered here (the W<n>Def and Min/Max columns stay empty): the
green default display shows the kernel's default vector instead.
"""

kinds = []
details = []
inputs = []


def etr(*ks):
    s=['0']*22
    for k in ks: s[k-1]='1'
    return ''.join(s)
FOSSIL=etr(1,2,3,13,15,18,19,20)
SOLID=etr(4,5,11,12,16)
BIO=etr(11,12,16)
FERN=etr(6,7,8,9,21,22)
STROM=etr(10,17)
GAS=etr(2,3,13,18,20)


def kind(typ,fkt,sub,name,text,order,useE=False,useO=False,etrs='',hint='',combo=None,defaults=None,wg=True,nwg=True):
    r={}
    r.update(Name=name,Typ=typ,Funktion=fkt,SubTyp=sub,Beschreibung=text,Text=text,DataPage=name,OrderNr=order,
             UseE='True' if useE else 'False',UseO='True' if useO else 'False',ETR=etrs,GlobalHint=hint,
             bForWG='True' if wg else 'False',bForNWG='True' if nwg else 'False',bForDB='True')
    if combo:
        lines=[]
        for sec,items in combo.items():
            lines.append('['+sec+']')
            for i,(k,v) in enumerate(items): lines.append(f'{k}={v}')
            lines.append('')
        r['ComboData']='\r\n'.join(lines)
    for k,v in (defaults or {}).items(): r[k]=v
    kinds.append(r)
    return name
def slot(typ,fkt,sub,wnr,pos,label,text,einh='',prec=2,calc=False,hint=''):
    r={}
    r.update(SubTyp=sub,Typ=typ,Funktion=fkt,WNr=wnr,Text=text,Einh=einh,Prec=prec,Calc='True' if calc else 'False',
             Pos=pos,Hint=hint or text,bDB='True',Label=label,bRO='False')
    details.append(r)
tab={}
def inp(page,typ,row,col,size,label,field,hint='',ini='',tag=0,name=''):
    tab[page]=tab.get(page,0)+1
    r={}
    r.update(DataPage=page,Typ=typ,Row=row,Col=col,Size=size,Label=label,Hint=hint,Field=field,IniSection=ini,Tag=tag,
             TabStop=tab[page],Name=name or f'inp{page}{tab[page]}',bForDB='True')
    if typ==5:
        r.update(ListSource=4,KeyField='ID',ListField='Bezeichnung')
    inputs.append(r)

def items(*texts): return [(t,i) for i,t in enumerate(texts)]

# --- Heating ---------------------------------------------------------------------------
kind(3,2,1,'gH1','Erzeugungseinheit Heizung',1)
circ=kind(3,1,1,'kH1','Heizkreis für Raumheizung',1,
     combo={'Rohr':items('Einrohrheizung','Zweirohrheizung'),
            'Netz':items('Netztyp I: Etagenring','Netztyp IIa: Etagenverteiler Heizkörper','Netztyp III: Steigstrang',
                         'Netztyp IV: Strahlungsheizung/Luftheizung','Netztyp IIb: Etagenverteiler Fußbodenheizung'),
            'Gruppe':items('Gruppe 1: Wohnen, Büro, Praxen, Hotels','Gruppe 2: Schulen, Hallen, Labor, Museum',
                           'Gruppe 3: Verkauf, Küchen, Restaurants','Gruppe 4: Schwimmhalle, Turnhalle, Umkleiden',
                           'Gruppe 5: Produktion, Werkhallen, Werkstätten'),
            'Abgleich':items('kein hydraulischer Abgleich','statischer Abgleich oder mehr als 8 Heizflächen je Regler',
                             'Abgleich mit max. 8 Heizflächen je Regler'),
            'Adaption':items('keine Vorlauftemperaturadaption','unbegrenzte Vorlauftemperaturadaption',
                             'begrenzte Vorlauftemperaturadaption')})
inp(circ,2,0,0,2,'Art der Verteilung','I1','Ein- oder Zweirohrheizung','Rohr')
inp(circ,2,0,2,2,'Netztyp','I2','Netztyp der Verteilung','Netz')
inp(circ,2,1,0,2,'Gebäudegruppe (Nichtwohngebäude)','I3','Gebäudegruppe der Verteilung','Gruppe')
inp(circ,2,1,2,2,'hydraulischer Abgleich','I5','Art des hydraulischen Abgleichs','Abgleich')
inp(circ,2,2,0,2,'Vorlauftemperaturadaption','I4','Anpassung der Vorlauftemperatur','Adaption')
inp(circ,3,2,2,2,'Rücklauftemperaturbegrenzung','B1','Rücklauftemperaturbegrenzung vorhanden')
inp(circ,3,3,2,2,'Überströmventil','B2','Überströmventil oder vergleichbare Einrichtung')
slot(3,1,1,1,1,'|Sq|DV','Auslegungsvorlauftemperatur','°C',1)
slot(3,1,1,2,2,'|Sq|DR','Auslegungsrücklauftemperatur','°C',1)
kind(3,1,2,'kH2','Heizkreis für RLT-Heizregister',2)
kind(3,1,3,'kH3','Heizkreis für Absorptionskältemaschine',3,nwg=True)

boiler_combo_std={'Variante':items('Gas-Spezial-Kessel','Gebläsekessel','Gebläsekessel (mit Brennertausch)'),
                  'Pumpe':items('keine integrierte Pumpensteuerung','integrierte Pumpensteuerung, Außentemperaturgesteuert',
                                'integrierte Pumpensteuerung, Innentemperaturgesteuert')}
def boiler(sub,name,text,order,etrs,combo,variant_field,with_mixer):
    kind(3,6,sub,name,text,order,useE=True,etrs=etrs,combo=combo)
    inp(name,2,0,0,2,'Kesselart' if variant_field=='I1' else 'Brennstoff/Kessel','I1' if variant_field=='I1' else 'I3',
        'Ausführung des Kessels','Variante')
    if 'Brenner' in combo:
        inp(name,2,1,2,2,'Brenner','I3','Art des Brenners','Brenner')
    inp(name,2,1,0,2,'Pumpensteuerung','I2','integrierte Pumpensteuerung','Pumpe')
    inp(name,4,2,0,1,'Folgeschaltung','I4','0: Parallelbetrieb, n: Kessel kommt an n. Stelle der Folgeschaltung')
    inp(name,3,2,1,2,'elektrische Kesselsteuerung','B2','Kessel mit elektrischer Kesselsteuerung')
    if with_mixer:
        inp(name,3,3,0,2,'Heizkreis mit Mischer','B1','der Kesselkreis ist mit einem Mischer ausgestattet')
    slot(3,6,sub,1,1,'q|DB|D,|D7|D0','Bereitschaftsverlust q_B,70')
    slot(3,6,sub,3,2,'|Sh|DK|D,|DT|DL','Kesselwirkungsgrad bei Teillast')
    slot(3,6,sub,4,3,'|Sh|DK|D,|D1|D0|D0','Kesselwirkungsgrad bei Nennlast')
    slot(3,6,sub,8,4,'Q|DN','Nennwärmeleistung','kW',1)
boiler(1,'EH1','Standard-Kessel',1,FOSSIL,boiler_combo_std,'I1',True)
boiler(2,'EH2','Niedertemperaturkessel',2,FOSSIL,boiler_combo_std,'I1',False)
boiler(3,'EH3','Brennwertkessel',3,FOSSIL,
       {'Variante':items('Brennwertkessel','Brennwertkessel verbessert'),'Brenner':items('Gebläsebrenner','atmosphärischer Brenner'),
        'Pumpe':boiler_combo_std['Pumpe']},'I1',False)
boiler(4,'EH4','Biomassekessel',4,BIO,
       {'Variante':items('Pelletkessel','Pelletkessel mit Gebläsefeuerung','Hackschnitzel-Kessel',
                         'Hackschnitzel-Kessel mit Gebläsefeuerung','Brennwert-Pelletkessel'),
        'Pumpe':boiler_combo_std['Pumpe']},'I3',True)
boiler(17,'EH17','Kombikessel Niedertemperatur',5,GAS,
       {'Variante':items('Umlaufwasserheizer/Kombikessel 11, 18 und 24 kW','Trinkwassererwärmung Durchlaufprinzip mit Wärmeaustauscher',
                         'Trinkwassererwärmung Durchlaufprinzip mit Kleinspeicher'),'Pumpe':boiler_combo_std['Pumpe']},'I1',False)
boiler(18,'EH18','Kombikessel Brennwert',6,GAS,
       {'Variante':items('Umlaufwasserheizer/Kombikessel 11, 18 und 24 kW','Trinkwassererwärmung Durchlaufprinzip mit Wärmeaustauscher',
                         'Trinkwassererwärmung Durchlaufprinzip mit Kleinspeicher'),'Pumpe':boiler_combo_std['Pumpe']},'I1',False)
boiler(27,'EH27','Feststoffkessel',7,SOLID,boiler_combo_std,'I1',True)
solar_h=kind(3,6,5,'EH5','Solaranlage mit Heizungsunterstützung',8,hint='Die Erträge können aus einer Solarsimulation übernommen werden.')
kind(3,6,6,'EH6','elektrische Direktheizung',9,useE=True,etrs=STROM)
kind(3,6,8,'EH8','Luft-Wasser-Wärmepumpe',10,useE=True,etrs=STROM)
kind(3,6,9,'EH9','Sole-Wasser-Wärmepumpe',11,useE=True,etrs=STROM)
kind(3,6,10,'EH10','Wasser-Wasser-Wärmepumpe',12,useE=True,etrs=STROM)
kind(3,6,11,'EH11','Fernwärmeversorgung',13,useE=True,etrs=FERN)
kind(3,5,1,'SH1','Pufferspeicher',1,useO=False)
for sub,text in [(1,'freie Heizflächen (Heizkörper, Konvektoren)'),(2,'integrierte Heizflächen (Boden-, Wand-, Deckenheizung)'),
                 (3,'elektrisches Heizsystem'),(8,'Übergabe an RLT-Heizregister'),(9,'Übergabe an Absorptionskältemaschine')]:
    kind(3,3,sub,f'UH{sub}',text,sub)
for sub,text in [(1,'Verteilung V (horizontal, unbeheizter Bereich)'),(2,'Verteilung S (Strangleitungen)'),
                 (3,'Verteilung A (Anbindeleitungen)'),(4,'Heizkreispumpe')]:
    kind(3,4,sub,f'VH{sub}',text,sub,useO=sub<=3)

# --- Hot water --------------------------------------------------------------------------
kind(1,2,1,'gTW1','Erzeugungseinheit Trinkwarmwasser',1)
tw=kind(1,1,1,'kTW1','Trinkwarmwasser gebäudezentral',1,
        combo={'Zirk':items('mit Zirkulationsleitungen','ohne Zirkulationsleitungen','mit Begleitheizung'),
               'Netz':items('Netztyp I (Steigstrangtyp)','Netztyp II (Etagentyp)'),
               'Gruppe':items('Gruppe 1','Gruppe 2','Gruppe 3','Gruppe 4')})
inp(tw,2,0,0,2,'Zirkulation','I1','Art der Zirkulation','Zirk')
inp(tw,2,0,2,2,'Netztyp','I2','Netztyp der Verteilung','Netz')
inp(tw,2,1,0,2,'Nutzungsgruppe (Nichtwohngebäude)','I3','Nutzungsgruppe der Trinkwarmwasserverteilung','Gruppe')
slot(1,1,1,1,1,'t|DZ','Laufzeit der Zirkulationspumpe oder Begleitheizung','h/d',1)
kind(1,1,2,'kTW2','Trinkwarmwasser dezentral (wohnungs- oder raumzentral)',2,
     combo={'Gruppe':[('Gruppe 5',4),('Gruppe 6',5),('Gruppe 7',6),('Gruppe 8',7)]})
inp('kTW2',2,0,0,2,'Nutzungsgruppe (Nichtwohngebäude)','I3','Nutzungsgruppe der dezentralen Versorgung','Gruppe')
kind(1,3,1,'UTW1','Übergabe Trinkwarmwasser',1)
dämm=items('Dämmstandard 0','Dämmstandard 1','Dämmstandard 2','Dämmstandard 3','Dämmstandard 4','Dämmstandard 5','Dämmstandard 6')
for sub,text in [(1,'Verteilung V (horizontal)'),(2,'Verteilung S (Strangleitungen)'),(3,'Verteilung SL (Stichleitungen)')]:
    n=kind(1,4,sub,f'VTW{sub}',text,sub,useO=True,combo={'Daemmung':dämm})
    inp(n,2,0,0,2,'Dämmstandard','I1','Dämmstandard der Leitungen','Daemmung')
    slot(1,4,sub,1,1,'L','Leitungslänge','m',1)
    slot(1,4,sub,2,2,'U','Wärmedurchgangskoeffizient der Leitung','W/(mK)',3)
    if sub==3:
        slot(1,4,sub,3,3,'n','Anzahl dezentraler Geräte','',0)
n=kind(1,4,4,'VTW4','Zirkulationspumpe',4,combo={'Dim':items('überdimensioniert','optimiert'),'Regel':items('ungeregelt','geregelt')})
inp(n,2,0,0,2,'Dimensionierung','I1','Dimensionierung der Pumpe','Dim')
inp(n,2,0,2,2,'Regelung','I2','Regelung der Pumpe','Regel')
slot(1,4,4,1,1,'P|DP|Du|Dm|Dp|De','Leistung der Pumpe','W',0)
slot(1,4,4,2,2,'|SDp','Druckverlust des Trinkwassererwärmers','kPa',1)
slot(1,4,4,4,3,'L|Dm|Da|Dx','maximale Leitungslänge','m',1)
for sub,text,vol_only in [(1,'indirekt beheizter Speicher',False),(2,'bivalenter Solarspeicher',False),
                          (3,'elektrisch beheizter Speicher',False),(4,'direkt gasbeheizter Speicher',False)]:
    n=kind(1,5,sub,f'STW{sub}',text,sub)
    slot(1,5,sub,1,1,'V|DS','Speichervolumen','l',0)
    slot(1,5,sub,2,2,'q|DB|D,|DS','Bereitschaftsverlust','kWh/d',2)
    slot(1,5,sub,3,3,'P|DP|Du|Dm|Dp|De','Leistung der Speicherladepumpe','W',0)
    if sub==2:
        slot(1,5,sub,4,4,'V|Ds|Do|Dl','Volumen des Solarteils','l',0)
n=kind(1,6,1,'ETW1','Trinkwassererwärmung über den Heizungserzeuger',1)
inp(n,5,0,0,2,'Wärmeerzeuger der Heizung','UID','Heizungserzeuger, der den Speicher beheizt',tag=9999999)
kind(1,6,2,'ETW2','elektrische Trinkwassererwärmung (Speicher, Durchlauferhitzer)',2,useE=True,etrs=STROM)
kind(1,6,3,'ETW3','direkt gasbeheizter Speicher',3,useE=True,etrs=GAS)
n=kind(1,6,4,'ETW4','thermische Solaranlage',4,combo={'Koll':items('Flachkollektor','Vakuumröhrenkollektor')},
       hint='Die Erträge können aus einer Solarsimulation übernommen werden.')
inp(n,4,0,0,1,'Neigung [°]','I1','Neigung des Kollektorfeldes (horizontal = 0°)')
inp(n,4,0,1,1,'Ausrichtung [°]','I2','Ausrichtung des Kollektorfeldes (Süd = 0°, Ost = -90°)')
inp(n,2,0,2,2,'Kollektorart','I3','Art der Kollektoren','Koll')
inp(n,5,1,0,2,'Heizungsunterstützung','UID','Heizungs-Solaranlage (leer: nur Trinkwarmwasser)',tag=360505)
slot(1,6,4,1,1,'A|Dc','Aperturfläche des Kollektorfeldes','m²',2)
slot(1,6,4,3,2,'P|DP|Du|Dm|Dp|De','Leistung der Solarpumpe','W',0)
slot(1,6,4,4,3,'t|DP|Du|Dm|Dp|De','Laufzeiten der Solarpumpe (Monatswerte)','h',0,calc=True)
n=kind(1,6,19,'ETW19','Trinkwassererwärmung über die Heizungs-Wärmepumpe',5)
inp(n,5,0,0,2,'Wärmepumpe der Heizung','UID','Heizungs-Wärmepumpe, die den Speicher beheizt',tag=9999998)

# --- Ventilation, cooling, renewables: the kinds the assistant writes ------------------------
for sub,text in [(1,'RLT-Gerät (Wohnungslüftung)'),(2,'RLT-Anlage'),(3,'Abluftanlage'),(4,'Lüftungsgerät dezentral')]:
    kind(2,2,sub,f'gL{sub}',text,sub)
for sub,text in [(1,'Wärmerückgewinnung'),(2,'Dampfbefeuchtung'),(3,'Wasserbefeuchtung')]:
    kind(2,6,sub,f'EL{sub}',text,sub,useE=sub==2,etrs=etr(1,2,3,6,8,10,13,15) if sub==2 else '')
kind(2,1,1,'kL1','Luftkreis',1)
kind(2,3,1,'UL1','Übergabe Luft',1,nwg=True)
kind(2,3,2,'UL2','Übergabe Wohnungslüftung',2)
kind(4,2,1,'gK1','Erzeugungseinheit Kälte',1,wg=False)
# The kinds as the systems transfer reads them: 1 water-cooled, 2 air-cooled, 3 room air
# conditioner, 4 absorption chiller.
for sub,text in [(1,'Kompressionskältemaschine wassergekühlt'),(2,'Kompressionskältemaschine luftgekühlt'),
                 (3,'Raumklimagerät'),(4,'Absorptionskältemaschine wassergekühlt')]:
    kind(4,6,sub,f'EK{sub}',text,sub,wg=False,useE=True,etrs=STROM if sub!=4 else etr(6,7,8,9,10,17,21,22))
for sub,text in [(1,'Kaltwasserkreis für RLT-Kühlregister'),(2,'Kaltwasserkreis für Klimageräte')]:
    kind(4,1,sub,f'kK{sub}',text,sub,wg=False)
for sub,text in [(1,'Übergabe Kühlregister'),(2,'direkte Kälteübergabe'),(3,'indirekte Kälteübergabe')]:
    kind(4,3,sub,f'UK{sub}',text,sub,wg=False)
for sub,text in [(1,'Kaltwasserverteilung Kühlregister'),(2,'Kaltwasserverteilung Klimageräte'),(3,'Kaltwasserpumpe Kühlregister'),
                 (4,'Kaltwasserpumpe Klimageräte'),(5,'Pumpe Erzeugung'),(6,'Pumpe Rückkühlung')]:
    kind(4,4,sub,f'VK{sub}',text,sub,wg=False,useO=sub<=2)
kind(5,2,1,'gREG1','Erzeugungseinheit regenerativer Strom',1)
n=kind(5,6,1,'EREG1','Photovoltaik',1,combo={'Ori':[('N',1),('NO',2),('O',3),('SO',4),('S',5),('SW',6),('W',7),('NW',8),('hori.',9)]})
inp(n,4,0,0,1,'Anzahl Module','I3','Anzahl der Module')
inp(n,2,0,1,1,'Ausrichtung','I4','Ausrichtung der Module','Ori')
inp(n,4,0,2,1,'Anstellwinkel [°]','I5','Neigung der Module')
slot(5,6,1,1,1,'A|DM|Do|Dd|Du|Dl','Fläche je Modul','m²',4)
kind(5,5,1,'SREG1','Stromspeicher',1)
slot(5,5,1,1,1,'C|Dn|De|Dn|Dn','Nennspeicherkapazität','kWh',1)

def _clean(rows):
    out = []
    for r in rows:
        row = {}
        for k, v in r.items():
            if v == '' or v is None:
                continue
            row[k] = {'True': True, 'False': False}.get(v, v) if isinstance(v, str) else v
        out.append(row)
    return out


ANLAGEN2 = _clean(kinds)
ANLAGENDETAIL = _clean(details)
ANLAGENINPUT = _clean(inputs)

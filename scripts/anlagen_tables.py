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
def inp(page,typ,row,col,size,label,field,hint='',ini='',tag=0,name='',source=4,top=0,height=0):
    tab[page]=tab.get(page,0)+1
    r={}
    r.update(DataPage=page,Typ=typ,Row=row,Col=col,Size=size,Label=label,Hint=hint,Field=field,IniSection=ini,Tag=tag,
             TabStop=tab[page],Name=name or f'inp{page}{tab[page]}',bForDB='True')
    # Explicit top and height (pixels at 96 dpi) stack check boxes closer than the grid.
    if top: r['Top']=top
    if height: r['Height']=height
    if typ==5:
        r.update(ListSource=source,KeyField='ID',ListField='Bezeichnung')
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
inp(circ,3,2,2,2,'Rücklauftemperaturbegrenzung','B1','Rücklauftemperaturbegrenzung vorhanden',top=86,height=19)
inp(circ,3,2,2,2,'Überströmventil','B2','Überströmventil oder vergleichbare Einrichtung',top=105,height=19)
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

# --- Inputs of the kinds created above with their kind row only -------------------------------
# Each block follows what the transfer of the kind reads from the row (fields I, B, W, the zone,
# the share, the linked row). Where the program names no text for a code, the input is a
# number with the codes in its hint. Values the calculation reads without naming them are
# offered as "eigener Kennwert": left empty, the display shows the value the calculation used.

def art_of(name):
    for r in kinds:
        if r['Name']==name:
            return r
    raise KeyError(name)

def add_combo(name,combo):
    r=art_of(name)
    lines=[r['ComboData']] if r.get('ComboData') else []
    for sec,its in combo.items():
        lines.append('['+sec+']')
        for k,v in its: lines.append(f'{k}={v}')
        lines.append('')
    r['ComboData']='\r\n'.join(lines)

def zone_of_emission(page,row,col,hint='Zone, an die die Übergabe erfolgt'):
    inp(page,5,row,col,2,'Zone','Zone',hint,source=1)
def share_of_zone(page,row,col,hint='Anteil am Bedarf der Zone, den diese Übergabe deckt'):
    inp(page,4,row,col,1,'Anteil [%]','UDeckung',hint,tag=1)
def location(page,row,col,hint='Zone, in der die Komponente aufgestellt ist'):
    inp(page,5,row,col,2,'Aufstellort','Zone',hint,source=2)
def own_value(typ,fkt,sub,wnr,pos,what):
    slot(typ,fkt,sub,wnr,pos,'W'+''.join('|D'+c for c in str(wnr)),f'eigener Kennwert {what}','',2,
         hint=f'eigener Kennwert {what}; leer: Wert der Berechnung')

REGELUNG_A=items('zentrale Vorlauftemperaturregelung','Führungsraum','P-Regler 2K','P-Regler 1K','PI-Regler',
                 'PI-Regler mit Optimierung')
EINZELRAUM=items('keine Einzelraumregelung','eigenständig','eigenständig mit selbstständiger Start/Stopp-Anpassung',
                 'Netzwerkbetrieb mit selbstständiger Anpassung und Interaktion')
STELLANTRIEB=items('elektromotorischer Stellantrieb','elektrothermischer Stellantrieb','elektromagnetischer Stellantrieb')

# Heating generation unit: the design temperatures its generators work with.
slot(3,2,1,1,1,'|Sq|DV','Vorlauftemperatur der Erzeugungseinheit','°C',1)
slot(3,2,1,2,2,'|Sq|DR','Rücklauftemperatur der Erzeugungseinheit','°C',1)

# Heat emission.
add_combo('UH1',{'Regelung':REGELUNG_A,'Einzelraum':EINZELRAUM,'Stellantrieb':STELLANTRIEB,
                 'Ort':items('Innenwand','Außenwand','Glasfläche','Glasfläche mit Strahlungsschutz')})
inp('UH1',2,0,0,2,'Art der Regelung','I1','Regelung der Raumtemperatur','Regelung')
inp('UH1',2,0,2,2,'Einzelraumregelung','I6','Art der Einzelraumregelung','Einzelraum')
inp('UH1',2,1,0,2,'Ort der Übergabe','I2','Anordnung der Heizflächen','Ort')
inp('UH1',2,1,2,2,'Stellantrieb','I5','Art des Reglers','Stellantrieb')
zone_of_emission('UH1',2,0)
share_of_zone('UH1',2,2)
inp('UH1',4,2,3,1,'Anzahl Übergaben','I4','Anzahl der Heizflächen')
inp('UH1',3,3,0,2,'Einrohrheizung nicht saniert','B1','die Einrohrheizung ist nicht saniert')
inp('UH1',3,3,2,2,'intermittierender Betrieb','B2','Heizung mit intermittierendem Betrieb')
inp('UH1',3,4,0,2,'zertifiziertes Produkt','B3','das verwendete Produkt ist zertifiziert')
own_value(3,3,1,2,1,'der Übergabe')

add_combo('UH2',{'Regelung':items('ungeregelt','zentrale Vorlauftemperaturregelung','Mittelwertbildung','Führungsraum',
                                  'Zweipunkt-/P-Regler','PI-Regler'),
                 'System':items('Fußbodenheizung Nasssystem','Fußbodenheizung Trockensystem',
                                'Fußbodenheizung Trockensystem mit ger. Überdeckung','Wandheizung','Deckenheizung'),
                 'Daemmung':items('ohne Mindestdämmung DIN EN 1264','mit Mindestdämmung DIN EN 1264',
                                  'mit doppelter Mindestdämmung DIN EN 1264'),
                 'Einzelraum':EINZELRAUM,'Stellantrieb':STELLANTRIEB})
inp('UH2',2,0,0,2,'Art der Regelung','I1','Regelung der Raumtemperatur','Regelung')
inp('UH2',2,0,2,2,'Einzelraumregelung','I6','Art der Einzelraumregelung','Einzelraum')
inp('UH2',2,1,0,2,'System','I2','Art der integrierten Heizfläche','System')
inp('UH2',2,1,2,2,'Dämmung','I3','Dämmung unter der Heizfläche','Daemmung')
inp('UH2',2,2,0,2,'Stellantrieb','I5','Art des Reglers','Stellantrieb')
zone_of_emission('UH2',2,2)
share_of_zone('UH2',3,0)
inp('UH2',4,3,1,1,'Anzahl Übergaben','I4','Anzahl der Heizkreise')
inp('UH2',3,3,2,2,'intermittierender Betrieb','B2','Heizung mit intermittierendem Betrieb')
inp('UH2',3,4,0,2,'zertifiziertes Produkt','B3','das verwendete Produkt ist zertifiziert')
own_value(3,3,2,2,1,'der Übergabe')

inp('UH3',4,0,0,1,'Ausführung/Regelung','I1','Kennzahl 0 bis 3: 0 und 1 Ausführung 1, 2 und 3 Ausführung 2; '
    'gerade Kennzahlen Regelung 1, ungerade Regelung 2')
inp('UH3',4,0,1,1,'System','I2','Kennzahl des elektrischen Heizsystems')
inp('UH3',3,0,2,2,'intermittierender Betrieb','B2','Heizung mit intermittierendem Betrieb')
zone_of_emission('UH3',1,0)
share_of_zone('UH3',1,2)

inp('UH8',5,0,0,2,'RLT-Anlage','UID','Lüftungsanlage, deren Heizregister dieser Kreis versorgt',tag=22)
inp('UH8',4,0,2,1,'Anteil [%]','UDeckung','Anteil am Wärmebedarf des Heizregisters, den dieser Kreis deckt',tag=1)
inp('UH9',5,0,0,2,'Kälte-Erzeugungseinheit','UID','Erzeugungseinheit der Absorptionskältemaschine, die die Wärme erhält',
    tag=42)
inp('UH9',4,0,2,1,'Anteil [%]','UDeckung','Anteil am Wärmebedarf der Kältemaschine, den dieser Kreis deckt',tag=1)

# Heating pipes, circuit pump, buffer store.
pipe_insulation={'Daemmung':items('Standard nach 1995','Standard 1980-1995','Standard vor 1980','keine Isolation',
                                  'keine Isolation, in der ungedämmten Außenwand',
                                  'keine Isolation, in der gedämmten Außenwand',
                                  'keine Isolation, Außenwand U=0,4 W/(m²K)')}
for sub in (1,2,3):
    n=f'VH{sub}'
    add_combo(n,pipe_insulation)
    inp(n,2,0,0,2,'Dämmung der Leitung','I1','Dämmstandard der Leitungen (ohne eigenen U-Wert)','Daemmung')
    slot(3,4,sub,1,1,'L','Leitungslänge','m',1)
    slot(3,4,sub,2,2,'U','Wärmedurchgangskoeffizient der Leitung','W/(mK)',3)
add_combo('VH4',{'Dim':items('überdimensioniert','optimiert'),'Regel':items('ungeregelt','Δp konstant','Δp variabel')})
inp('VH4',2,0,0,2,'Dimensionierung','I1','Dimensionierung der Heizkreispumpe','Dim')
inp('VH4',2,0,2,2,'Regelung','I2','Regelung der Heizkreispumpe','Regel')
inp('VH4',3,1,0,2,'intermittierender Betrieb','B1','Pumpe mit intermittierendem Betrieb')
inp('VH4',3,1,2,2,'Überströmventile','B3','Überströmventile vorhanden (dann ist das Verhältnis Vmin/Vmax anzugeben)')
slot(3,4,4,1,1,'P|DP|Du|Dm|Dp|De','Leistung der Pumpe','W',0)
for wnr,pos in ((2,2),(3,3),(5,4),(7,6),(8,7)):
    own_value(3,4,4,wnr,pos,'der Pumpe')
slot(3,4,4,6,5,'V|Dm|Di|Dn|D/V|Dm|Da|Dx','Verhältnis Vmin/Vmax bei Überströmventilen','',2)
add_combo('SH1',{'Aufstellung':items('vertikal','horizontal')})
inp('SH1',2,0,0,2,'Aufstellung','I1','Aufstellung des Speichers','Aufstellung')
inp('SH1',3,0,2,2,'zusätzliche Ladepumpe','B1','der Speicher hat eine zusätzliche Ladepumpe')
location('SH1',1,0)
slot(3,5,1,1,1,'V|DS','Speichervolumen','l',0)
slot(3,5,1,2,2,'q|DB|D,|DS','Bereitschaftsverlust','kWh/d',2)
own_value(3,5,1,3,3,'des Speichers')

# Direct-electric heating and district heat.
add_combo('EH6',{'Art':items('dezentral','zentral, Speicher gesondert','zentral, Speicher integriert')})
inp('EH6',2,0,0,2,'Art der Elektroheizung','I1','Ausführung der Elektroheizung','Art')
location('EH6',1,0)
add_combo('EH11',{'Medium':items('Wasser, niedrige Temperatur','Wasser, hohe Temperatur','Dampf, Niederdruck',
                                 'Dampf, Hochdruck'),
                  'Klasse':items('Klasse 4/5','Klasse 3/4','Klasse 2/3','Klasse 1/2')})
inp('EH11',2,0,0,2,'Wärmeträger','I1','Wärmeträger des Netzes','Medium')
inp('EH11',2,1,0,2,'Dämmklasse','I2','Dämmklasse Sekundär-/Primärseite der Hausstation','Klasse')
inp('EH11',3,1,2,2,'Vorlauftemperaturregelung','B1','Vorlauftemperaturregelung in der Hauszentrale der Hausstation')
location('EH11',2,0)

# Electric heat pumps of the heating. Their test data and catalogue buttons come with the kind.
wp_common={'Betrieb':items('monovalent','bivalent, integrierte Nachheizung (Variante 1)',
                           'bivalent, integrierte Nachheizung (Variante 2)','bivalent, integrierte Nachheizung (Variante 3)',
                           'bivalent, separater Wärmeerzeuger (Variante 1)','bivalent, separater Wärmeerzeuger (Variante 2)',
                           'bivalent, separater Wärmeerzeuger (Variante 3)'),
           'TWBetrieb':items('monovalent','mit integrierter Nachheizung','mit separatem Wärmeerzeuger'),
           'Uebergabe':[('Radiatoren',0),('Flächenheizung',1)],
           'Regelung':items('einstufig','zweistufig','stetig geregelt'),
           'Grenze':items('Standardwert','10 °C','12 °C','15 °C')}
for sub in (8,9,10):
    n=f'EH{sub}'
    combo=dict(wp_common)
    if sub==9:
        combo['Quelle']=items('Erdsonde','Erdkollektor')
    add_combo(n,combo)
    inp(n,2,0,0,3,'Betriebsweise','I1','Betriebsweise der Heizung','Betrieb')
    inp(n,2,1,0,2,'Betrieb Trinkwarmwasser','I2','Betriebsweise bei der Trinkwassererwärmung','TWBetrieb')
    inp(n,2,1,2,2,'Wärmeübergabe','I3','Art der Wärmeübergabe der Heizung','Uebergabe')
    inp(n,2,2,0,2,'Regelung','I5','Regelung der Wärmepumpe','Regelung')
    inp(n,2,2,2,2,'Heizgrenztemperatur','I6','Heizgrenztemperatur der Wärmepumpe','Grenze')
    inp(n,5,3,0,2,'Erzeugungseinheit Trinkwarmwasser','UID','Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe '
        'mitversorgt (leer: nur Heizung)',tag=12)
    inp(n,3,3,2,2,'gleichzeitiger Betrieb','B1','gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung')
    if sub==9:
        inp(n,2,4,0,2,'Art der Wärmequelle','I4','Erdsonde oder Erdkollektor','Quelle')
    pos=1
    def wp(wnr,label,text,einh,prec,calc=False):
        global pos
        slot(3,6,sub,wnr,pos,label,text,einh,prec,calc)
        pos+=1
    wp(1,'|SDq','Temperaturdifferenz der Prüfstandsmessung','K',1)
    if sub in (9,10): wp(2,'P|Dp|Dr|Di','Leistungsaufnahme Primärkreis (Quelle)','W',0)
    wp(3,'P|Ds|De|Dk','Leistungsaufnahme Sekundärkreis','W',0)
    if sub in (9,10): wp(4,'|SDp|Dp|Dr|Di','Druckverlust Primärseite','kPa',1)
    wp(5,'|SDp|Ds|De|Dk','Druckverlust Sekundärseite','kPa',1)
    if sub in (9,10): wp(6,'V|Dp|Dr|Di','Volumenstrom Primärseite','m³/h',2)
    wp(7,'V|Ds|De|Dk','Volumenstrom Sekundärseite','m³/h',2)
    wp(8,'|Sq|DQ','Quelltemperaturen (Monatswerte)','°C',1,True)
    wp(9,'|Sq|DE|Di|Dn|Ds','Einsatzgrenze','°C',1)
    wp(10,'|Sq|DB|Di|Dv','Bivalenztemperatur','°C',1)
    wp(11,'Q|DN','Nennwärmeleistung','kW',1)
    wp(12,'|Sq|DV|D,|Dm|Da|Dx','maximale Vorlauftemperatur (40 bis 65 °C)','°C',1)

# --- Ventilation ------------------------------------------------------------------------------
# The residential units as the transfer reads them: 1 supply and exhaust air, 3 exhaust air only,
# 4 supply air only; the air-handling units 2 supply and exhaust air, 5 exhaust and 6 supply air only.
art_of('gL4')['Text']=art_of('gL4')['Beschreibung']='Zuluftanlage (Wohnungslüftung)'
kind(2,2,5,'gL5','RLT-Anlage (nur Abluft)',5,wg=False)
kind(2,2,6,'gL6','RLT-Anlage (nur Zuluft)',6,wg=False)

WL_COMBO={'Art':items('zentral','dezentral'),'Motor':items('AC (Wechselstrom)','DC (Gleichstrom)'),
          'Zuluft':items('35 °C','45 °C','55 °C'),
          'Dichtheit':items('geringere Luftdichtheit (Leckage < 5 %)','hohe Luftdichtheit (Leckage < 2,5 %)'),
          'Verlust':items('gering (Aufstellung im beheizten Bereich)','mittel (unbeheizt, R >= 0,5 m²K/W)',
                          'hoch (unbeheizt, R < 0,5 m²K/W)'),
          'Frost':items('Abschaltung Zuluft bei Außentemperatur > -6 °C','Abschaltung Zuluft bei Außentemperatur < -6 °C',
                        'Abschaltung Zuluft bei Außentemperatur < -9 °C','Abschaltung Zuluft bei Außentemperatur < -12 °C'),
          'Vorheizung':items('Abschaltung Zuluft','Erdreich-Zuluft-Wärmeübertrager','Heizregister',
                             'Erdreich-Sole-Zuluft-Wärmeübertrager','Solar-Zuluft-Kollektoren')}
for sub in (1,3,4):
    n=f'gL{sub}'
    add_combo(n,WL_COMBO)
    inp(n,2,0,0,1,'Art der Anlage','I1','zentrale oder dezentrale Wohnungslüftung','Art')
    inp(n,2,0,1,1,'Ventilatortyp','I2','Antrieb der Ventilatoren','Motor')
    inp(n,2,0,2,1,'Auslegung Zuluft','I3','Auslegungstemperatur der Zuluft bei Heizung über die Anlage','Zuluft')
    inp(n,3,0,3,1,'ganzjährig','B4','die Anlage wird ganzjährig betrieben')
    inp(n,2,1,0,2,'Luftdichtheit des Geräts','I4','Leckage des Geräts bei Über-/Unterdruck von 100 Pa','Dichtheit')
    inp(n,2,1,2,2,'Wärmeverluste des Geräts','I5','Aufstellung und Dämmung des Gehäuses (R = Wärmeleitwiderstand)',
        'Verlust')
    if sub!=3:
        inp(n,2,2,0,2,'Frostschutz','I6','Frostschutzbetrieb der Zuluft','Frost')
    if sub==1:
        inp(n,2,2,2,2,'Vorheizung','I7','Frostschutz durch Vorheizung','Vorheizung')
        # Five switches in three close rows below the choices.
        inp(n,3,3,0,2,'mit Wärmerückgewinnung','B6','die Anlage wird mit Wärmerückgewinnung betrieben',top=137)
        inp(n,3,3,2,2,'verbesserter WRG-Wert','B2','verbesserter Standardwert der Wärmerückgewinnung',top=137)
        inp(n,3,3,0,2,'Sommer-Bypass','B3','Sommer-Bypass vorhanden',top=161)
        inp(n,3,3,2,2,'elektrische Vorerwärmung','B1','mit elektrischer Vorerwärmung',top=161)
        inp(n,3,3,0,2,'im unbeheizten Bereich','B5','das Gerät steht im unbeheizten Bereich',top=185)
    else:
        inp(n,3,3,0,2,'elektrische Vorerwärmung','B1','mit elektrischer Vorerwärmung')
        inp(n,3,3,2,2,'im unbeheizten Bereich','B5','das Gerät steht im unbeheizten Bereich')
    for wnr in (1,2,3):
        own_value(2,2,sub,wnr,wnr,'des Geräts')
    slot(2,2,sub,4,4,'|Sq|DF|Dr|Do|Ds|Dt','Temperatur für Aktivierung des Frostschutzbetriebs','°C',1)
    if sub==1:
        slot(2,2,sub,5,5,'|Sh|DW|DR|DG','Wärmerückgewinnungsgrad','',2)

RLT_ZUSCHLAG=[('HEPA','HEPA-Filter;HEPA-Filter'),('Gas','Gas-Filter;Gas-Filter'),
              ('H1H2','Wärmerückführungsklasse H1/H2;WRG H1/H2')]
for sub in (2,5,6):
    n=f'gL{sub}'
    add_combo(n,{'Zuschlag':RLT_ZUSCHLAG})
    if sub==2:
        add_combo(n,{'WRG':items('keine Wärmerückgewinnung','ohne Feuchte- und Stoffaustausch',
                                 'mit Feuchte- und Stoffaustausch'),
                     'Befeuchtung':items('keine Befeuchtung','Verdunstungsbefeuchtung unkontrolliert',
                                         'Verdunstungsbefeuchtung kontrolliert','Dampfbefeuchtung')})
        inp(n,2,0,0,2,'Wärmerückgewinnung','I1','Art der Wärmerückgewinnung','WRG')
        inp(n,2,0,2,2,'Befeuchtung','I2','Art der Befeuchtung','Befeuchtung')
        inp(n,1,1,0,1,'WRG-Grad','W13','Wärmerückgewinnungsgrad (bei Wärmerückgewinnung anzugeben)')
        inp(n,1,1,1,1,'Zuluft soll [°C]','W14','Sollwert der Zulufttemperatur, 12 bis 27 °C')
        inp(n,4,1,2,1,'Einstellung I3','I3','weitere Einstellung der Anlage (Kennzahl)')
        inp(n,3,1,3,1,'Konstantvolumen','B2','Konstantvolumenstromanlage (sonst variabler Volumenstrom)')
    inp(n,6,2,0,2,'Zuschläge Referenzgebäude','I4','Zuschläge zur spezifischen Ventilatorleistung im Referenzgebäude',
        'Zuschlag')
    inp(n,3,2,2,2,'außerhalb der Nutzung aus','B1','die Anlage ist während der Nichtnutzungszeit abgeschaltet')
    for wnr,what in ((1,'A'),(2,'B'),(3,'C'),(4,'D')):
        own_value(2,2,sub,wnr,wnr,f'{what} der Anlage')
    slot(2,2,sub,5,5,'|SDp|DE|DT|DA','konstanter Druckverlustanteil Abluftkanalnetz','Pa',0)
    slot(2,2,sub,6,6,'|SDp|DS|DU|DP','konstanter Druckverlustanteil Zuluftkanalnetz','Pa',0)
    own_value(2,2,sub,7,7,'der Anlage')
    own_value(2,2,sub,8,8,'der Anlage')
    own_value(2,2,sub,9,9,'E der Anlage')
    own_value(2,2,sub,10,10,'F der Anlage')
    slot(2,2,sub,11,11,'V|Dm|Di|Dn','anlagentechnisch bedingter Mindestvolumenstrom','m³/h',1)
    slot(2,2,sub,12,12,'V|DE|DT|DA','flächenbezogener Abluftvolumenstrom','m³/(m²h)',1)

inp('EL1',4,0,0,1,'Art der WRG','I1','Kennzahl der Wärmerückgewinnung (0 bis 2)')
add_combo('EL2',{'Brennstoff':items('Strom','Erdgas H','Erdgas L','Flüssiggas','Heizöl EL','Heizöl S',
                                    'Nah-/Fernwärme (Art 1, Energieträger rechts)',
                                    'Nah-/Fernwärme (Art 2, Energieträger rechts)')})
inp('EL2',2,0,0,2,'Energie der Befeuchtung','I1','Energieträger des Dampferzeugers','Brennstoff')
for k in (1,2,3):
    inp('EL3',4,0,k-1,1,f'Einstellung {k}','I%d'%k,f'Einstellung {k} des Wasserbefeuchters (Kennzahl)')

zone_of_emission('UL1',0,0)
share_of_zone('UL1',0,2)
own_value(2,3,1,1,1,'der Übergabe')
own_value(2,3,1,2,2,'der Übergabe')
add_combo('UL2',{'Auslass':items('Außenwand-Luftauslässe','Innenwand-Luftauslässe'),
                 'Regelung':items('Einzelraumregelung PI-Regler (mit Optimierungsfunktion)','Einzelraumregelung P-Regler (1 K)',
                                  'Zonenregelung P-Regler (1 K)',
                                  'Abluft-Zuluft-WP mit zentraler Vorregelung, Ergänzungsheizung P-Regler',
                                  'Abluft-Zuluft-WP mit zentraler Vorregelung, nur WP-Anteil',
                                  'Abluft-Zuluft-WP ohne zentrale Vorregelung, nur WP-Anteil')})
zone_of_emission('UL2',0,0)
share_of_zone('UL2',0,2)
inp('UL2',2,1,0,2,'Lage der Luftauslässe','I1','Lage der Luftauslässe','Auslass')
inp('UL2',2,1,2,2,'Temperaturregelung','I2','Art der Temperaturregelung','Regelung')

# Ducts and fans: the air-handling unit's duct takes one value; the residential ducts and fans
# belong to a central residential unit's circuit.
n=kind(2,4,1,'VL1','RLT-Luftkanal',1,useO=True,wg=False)
own_value(2,4,1,1,1,'des Luftkanals')
for sub,text in [(2,'WLA Strangkanal'),(3,'WLA Anbindekanal'),(4,'WLA Abluftkanal'),(6,'WLA Verteilerkanal')]:
    kind(2,4,sub,f'VL{sub}',text,sub,useO=True,nwg=False)
    own_value(2,4,sub,1,1,'des Kanals')
    own_value(2,4,sub,2,2,'des Kanals')
n=kind(2,4,5,'VL5','WLA Ventilatoren',5,nwg=False,combo={'Motor':items('Wechselstrom (AC)','Gleichstrom (DC)')})
inp(n,2,0,0,2,'Ventilatortyp','I1','Antrieb der Ventilatoren','Motor')
inp(n,4,0,2,1,'Anzahl','I2','Anzahl der Ventilatoren')
slot(2,4,5,1,1,'P|DV|De|Dn|Dt','Leistung je Ventilator','W',1)

# --- Cooling ----------------------------------------------------------------------------------
# The circuits as the transfer reads them: 1 direct room cooling, 2 cooling coils of
# air-handling units.
art_of('kK1')['Text']=art_of('kK1')['Beschreibung']='Kaltwasserkreis für Raumkühlung'
art_of('kK2')['Text']=art_of('kK2')['Beschreibung']='Kaltwasserkreis für RLT-Kühlregister'
for sub in (1,2):
    slot(4,1,sub,1,1,'|Sq|DV','Vorlauftemperatur Kaltwasser','°C',1)
    slot(4,1,sub,2,2,'|Sq|DR','Rücklauftemperatur Kaltwasser','°C',1)
add_combo('gK1',{'System':items('Wasserkühlung','Direktverdampfer')})
inp('gK1',2,0,0,2,'Kühlsystem','I1','Kaltwassersystem oder Direktverdampfer','System')
slot(4,2,1,1,1,'|Sq|DK|DW|D,|DV','Vorlauftemperatur Kaltwasser','°C',1)
slot(4,2,1,2,2,'|Sq|DK|DW|D,|DR','Rücklauftemperatur Kaltwasser','°C',1)
slot(4,2,1,3,3,'|Sq|DR|DK|D,|DV','Vorlauftemperatur Kühlwasser (Rückkühlung)','°C',1)
slot(4,2,1,4,4,'|Sq|DR|DK|D,|DR','Rücklauftemperatur Kühlwasser (Rückkühlung)','°C',1)

inp('UK1',5,0,0,2,'RLT-Anlage','UID','Lüftungsanlage, deren Kühlregister dieser Kreis versorgt',tag=22)
inp('UK1',4,0,2,1,'Anteil [%]','UDeckung','Anteil am Kältebedarf des Kühlregisters, den dieser Kreis deckt',tag=1)
for n in ('UK2','UK3'):
    inp(n,4,0,0,1,'Übergabesystem','I1','Kennzahl des Übergabesystems der Raumkühlung')
    zone_of_emission(n,1,0)
    share_of_zone(n,1,2)
inp('VK1',4,0,0,1,'Verteilungsart','I1','Kennzahl der Kaltwasserverteilung zu den Kühlregistern')

PUMPE={'Betrieb':items('voll-automatisierter, bedarfsgesteuerter Betrieb','saisonale sowie Nacht- und Wochenendabschaltung',
                       'saisonale Abschaltung in Monaten ohne Kühlbedarf','ganzjähriger Betrieb der Pumpe'),
       'Medium':items('Wasser','anderer Kälteträger')}
for sub in (3,4,5,6):
    n=f'VK{sub}'
    add_combo(n,PUMPE)
    inp(n,2,0,0,2,'Betriebsweise','I1','Betriebsweise der Pumpe','Betrieb')
    inp(n,2,0,2,2,'Medium','I2','Wärmeträger im Kreis der Pumpe','Medium')
    if sub in (3,4):
        inp(n,5,1,0,2,'Verteilung','UID','Kaltwasserverteilung, zu der die Pumpe gehört',tag=440101 if sub==3 else 440202)
    inp(n,3,2,0,2,'hydraulische Entkopplung','B1','hydraulische Entkopplung über eine Weiche oder einen parallelen Speicher')
    inp(n,3,2,2,2,'hydraulisch abgeglichen','B2','hydraulisch abgeglichene Pumpe')
    inp(n,3,3,0,2,'elektronisch adaptiert','B3','elektronisch adaptierte Pumpe')
    inp(n,3,3,2,2,'bedarfsgesteuerte Schaltung','B4','bedarfsgesteuerte An- und Abschaltung einzelner Pumpen')
    inp(n,3,4,0,2,'Überströmventil','B5','Überströmventil vorhanden')
    for wnr in range(1,12):
        own_value(4,4,sub,wnr,wnr,'der Pumpe')

n=kind(4,5,1,'SK1','Kältespeicher',1,wg=False,
       combo={'Art':[(t,i+1) for i,t in enumerate(['Wasserspeicher mit Wetterprognoseregelung',
                                                   'Eisspeicher mit Wetterprognoseregelung',
                                                   'Wasserspeicher mit Speicherentladung am Folgetag',
                                                   'Eisspeicher mit Speicherentladung am Folgetag',
                                                   'Wasserspeicher als Spitzenlastspeicher',
                                                   'Eisspeicher als Spitzenlastspeicher',
                                                   'Wasserspeicher als Redundanzspeicher',
                                                   'Eisspeicher als Redundanzspeicher'])]})
inp(n,2,0,0,3,'Art des Speichers','I1','Art und Betrieb des Kältespeichers','Art')
location(n,1,0)

FREI_RK=items('keine freie Rückkühlung','freie Rückkühlung im Alternativbetrieb','freie Rückkühlung im Parallelbetrieb')
FREI_K=items('keine freie Kühlung','freie Kühlung im Alternativbetrieb','freie Kühlung im Parallelbetrieb')
def chiller_efficiency(sub):
    slot(4,6,sub,1,1,'EER','Kälteleistungszahl EER','',2)
    slot(4,6,sub,2,2,'PLV|DA|DV','mittlerer Teillastwert PLV_AV','',2)
add_combo('EK1',{'Frei':FREI_RK})
inp('EK1',4,0,0,1,'Verdichter','I1','Kennzahl 0 bis 5: 0 bis 3 Verdichterart 1 mit Regelung 1 bis 4, 4 Verdichterart 2, '
    '5 Verdichterart 3')
inp('EK1',4,0,1,1,'Rückkühlung','I2','Kennzahl 0 bis 2: 0 Art 1 Variante 2, 1 Art 1 Variante 1, 2 Art 2')
inp('EK1',2,1,0,2,'freie Rückkühlung','I5','freie Rückkühlung','Frei')
inp('EK1',4,1,2,1,'Kennwert A','I3','weiterer Kennwert der Kältemaschine (Kennzahl)')
inp('EK1',4,1,3,1,'Kennwert B','I4','weiterer Kennwert der Kältemaschine (Kennzahl)')
inp('EK1',3,2,0,2,'Teil einer Fernkälteversorgung','B2','die Kälteerzeugung ist Teil einer Fernkälteversorgung '
    '(dann sind EER und PLV anzugeben)')
inp('EK1',3,2,2,2,'hohe Last Serverraum','B5','hohe Last (500 W/m²) bei Nutzungsprofil 21 (Serverraum)')
inp('EK1',3,3,0,2,'Kennzeichen','B1','weiteres Kennzeichen der Kältemaschine')
chiller_efficiency(1)
add_combo('EK2',{'Frei':FREI_K,'Luft':items('Außenluftbetrieb','RLT ohne indirekte Verdunstungskühlung',
                                            'RLT mit indirekter Verdunstungskühlung')})
inp('EK2',4,0,0,1,'Verdichter','I1','Kennzahl 0 bis 2: 0 und 1 Verdichterart 1 mit Regelung 1 oder 2, 2 Verdichterart 2')
inp('EK2',4,0,1,1,'Kennwert A','I3','weiterer Kennwert der Kältemaschine (Kennzahl)')
inp('EK2',2,1,0,2,'Luftseite','I4','Betrieb auf der Luftseite','Luft')
inp('EK2',2,1,2,2,'freie Kühlung','I5','freie Kühlung','Frei')
inp('EK2',3,2,0,2,'hohe Last Serverraum','B5','hohe Last (500 W/m²) bei Nutzungsprofil 21 (Serverraum)')
inp('EK2',3,2,2,2,'Splitgerät','B6','die Kältemaschine ist ein Splitgerät')
inp('EK2',3,3,0,2,'Kondensator in der Fortluft','B7','RLT-integriert mit Kondensator in der Fortluft')
chiller_efficiency(2)
add_combo('EK3',{'Geraet':items('Kompaktgerät','Split-System','Multisplit-System','VRF-System','gasmotorisches VRF-System'),
                 'Regelung':items('Zweipunktregelung Einzonensystem (EIN/AUS)','Zweipunktregelung Mehrzonensystem',
                                  'stetige Regelung Einzonensystem (Inverter)','stetige Regelung Mehrzonensystem (Inverter)')})
inp('EK3',2,0,0,2,'Bauart','I2','Bauart des Raumklimageräts','Geraet')
inp('EK3',2,1,0,2,'Regelung','I1','Regelung des Verdichters','Regelung')
inp('EK3',4,1,2,1,'Kennwert','I3','weiterer Kennwert des Geräts (Kennzahl)')
chiller_efficiency(3)
own_value(4,6,3,3,3,'des Geräts')
add_combo('EK4',{'Heizmedium':items('70/60 °C','80/70 °C','90/75 °C','110/95 °C')})
inp('EK4',4,0,0,1,'Rückkühlung','I1','Kennzahl 0 bis 2: 0 Art 1 Variante 2, 1 Art 1 Variante 1, 2 Art 2')
inp('EK4',4,0,1,1,'Kennwert B','I2','weiterer Kennwert der Kältemaschine (Kennzahl)')
inp('EK4',2,1,0,2,'Heizmedium','I3','Vor- und Rücklauftemperatur der Antriebswärme','Heizmedium')



# Circuits: the generation units that cover their demand, with the shares (together 100 %).
def unit_links(page,typ,row,compact=False):
    if compact:
        # Two links in columns 0 to 2 of two rows, the third in column 3.
        for k,(r,c) in enumerate(((row,0),(row+1,0)),1):
            inp(page,5,r,c,2,f'{k}. Erzeugungseinheit',f'EEH{k}ID','Erzeugungseinheit, die den Bedarf des Kreises deckt',
                tag=typ*10+2)
            inp(page,4,r,c+2,1,'Anteil [%]',f'EEH{k}D','Anteil des Bedarfs, den diese Erzeugungseinheit deckt',tag=1)
        inp(page,5,row,3,1,'3. Einheit','EEH3ID','Erzeugungseinheit, die den Bedarf des Kreises deckt',
            tag=typ*10+2)
        inp(page,4,row+1,3,1,'Anteil [%]','EEH3D','Anteil des Bedarfs, den diese Erzeugungseinheit deckt',tag=1)
        return
    for k in (1,2,3):
        inp(page,5,row+k-1,0,2,f'{k}. Erzeugungseinheit',f'EEH{k}ID','Erzeugungseinheit, die den Bedarf des Kreises deckt',
            tag=typ*10+2)
        inp(page,4,row+k-1,2,1,'Anteil [%]',f'EEH{k}D','Anteil des Bedarfs, den diese Erzeugungseinheit deckt',tag=1)
unit_links('kH1',3,3,compact=True)
unit_links('kH2',3,0)
unit_links('kH3',3,0)
unit_links('kTW1',1,2)
unit_links('kTW2',1,1)
unit_links('kL1',2,0)
unit_links('kK1',4,0)
unit_links('kK2',4,0)


# Heating boilers, hot-water stores and generators: where they stand, and the boilers' further
# values.
for sub in (1,2,3,4,17,18,27):
    location(f'EH{sub}',3,2,'Zone, in der der Kessel aufgestellt ist')
    for wnr,pos in ((2,5),(5,6),(6,7),(7,8)):
        own_value(3,6,sub,wnr,pos,'des Kessels')
for sub in (1,2,3,4):
    location(f'STW{sub}',0,0,'Zone, in der der Speicher aufgestellt ist')
add_combo('ETW2',{'Regelung':items('hydraulisch','elektronisch')})
inp('ETW2',2,0,0,2,'Regelung','I1','Regelung der elektrischen Trinkwassererwärmung','Regelung')
location('ETW2',1,0,'Zone, in der der Erzeuger aufgestellt ist')
location('ETW3',0,0,'Zone, in der der Speicher aufgestellt ist')
own_value(1,6,3,1,1,'des Speichers')


# Hot-water emission, pipes and circulation pump: the zone and share of the emission, the
# insulation classes as the pipe transfer names them, the pump's circulation switch.
zone_of_emission('UTW1',0,0,'Zone, an die das Trinkwarmwasser übergeben wird')
share_of_zone('UTW1',0,2,'Anteil am Trinkwarmwasserbedarf der Zone, den diese Übergabe deckt')
inp('UTW1',3,1,0,2,'Kennzeichen der Zone','B1','setzt das Kennzeichen der Trinkwarmwasser-Randbedingungen der Zone')
for sub in (1,2,3):
    art_of(f'VTW{sub}')['ComboData']=''
    add_combo(f'VTW{sub}',pipe_insulation)
inp('VTW4',3,1,0,2,'Zirkulationspumpe','B1','die Verteilung hat eine Zirkulationspumpe')


# Renewable electricity: the unit's two settings, the PV cells and their ventilation, the
# product's peak-power coefficient and monthly yields; the battery's technology.
for k in (1,2):
    inp('gREG1',4,0,k-1,1,f'Einstellung {k}',f'I{k}',f'Einstellung {k} der Stromerzeugung des Gebäudes (Kennzahl)')
add_combo('EREG1',{'Zelle':items('monokristallines Silizium','polykristallines Silizium',
                                 'amorphes Silizium (Single-Junction)','amorphes Silizium (Mehrfach-Junction)','CIS/CIGS',
                                 'CdTe','organisch'),
                   'Belueftung':items('nicht belüftet (dachintegriert)','mäßig belüftet','stark belüftet oder aufgeständert')})
inp('EREG1',2,1,0,2,'Zelltechnologie','I1','Technologie der Solarzellen','Zelle')
inp('EREG1',2,1,2,2,'Belüftung der Module','I2','Hinterlüftung der Module','Belueftung')
slot(5,6,1,2,2,'k|Dp|Dk','Peak-Leistungskoeffizient des Produkts (ohne Angabe bei Silizium-Zellen)','kW/m²',3)
slot(5,6,1,3,3,'E|DP|DV','Erträge aus einer Simulation (Monatswerte)','kWh',0,calc=True)
add_combo('SREG1',{'Technologie':items('Lithium','Nickel-Eisen','Blei oder Blei-Gel')})
inp('SREG1',2,0,0,2,'Technologie','I1','Technologie des Stromspeichers','Technologie')
own_value(5,5,1,2,2,'des Speichers')


# The rest the hot-water transfer reads: the decentral circuit's setting (its branch pipes take
# it), the stores' settings and mark.
inp('kTW2',4,0,2,1,'Einstellung','I1','Einstellung der dezentralen Versorgung, die ihre Stichleitungen übernehmen (Kennzahl)')
for sub in (1,2,3,4):
    if sub in (1,3):
        inp(f'STW{sub}',4,0,2,1,'Einstellung','I1','Einstellung des Speichers (Kennzahl)')
    inp(f'STW{sub}',3,1,0,2,'Kennzeichen des Speichers','B1','Kennzeichen des Speichertyps für die Berechnung')

# --- The remaining kinds the systems transfer dispatches ------------------------------------
# Heat emission of halls, single-room devices, warm air and activated components.
REGELUNG_B=items('ungeregelt','Zweipunktregler','P-Regler 2K','P-Regler 1K','PI-Regler','PI-Regler mit Optimierung')
HALLE_VARIANTE=items('normales Induktionsverhältnis','erhöhtes Induktionsverhältnis',
                     'mit geregelter vertikaler Rezirkulation')
LUFTAUSLASS=items('Wand','Decke')
def hall_common(page,row):
    inp(page,4,row,0,1,'Höhe [m]','I4','Höhe des Raums in ganzen Metern')
    inp(page,2,row,1,2,'Art der Regelung','I5','Regelung der Raumtemperatur','Regelung')
for sub,text,wg in [(4,'Fußbodenheizung Halle',False),(5,'dezentrale Strahlungsheizung Halle',False),
                    (6,'dezentrale Warmluftheizung Halle',False),(7,'Warmluftheizung Halle',False),
                    (10,'Einzelfeuerstätte',True),(11,'Wärmepumpe Außenluft-Luft',True),
                    (12,'zentrale Deckenstrahlplatten Halle',False),(13,'Warmluftheizung',True),
                    (14,'thermisch aktivierte Bauteilsysteme',True)]:
    n=kind(3,3,sub,f'UH{sub}',text,sub,wg=wg)
    zone_of_emission(n,0,0)
    share_of_zone(n,0,2)
add_combo('UH4',{'Daemmung':items('ohne Dämmung','Mindestdämmung DIN 4108-2','Mindestdämmung DIN EN 1264',
                                  'thermisch entkoppelt'),
                 'Ueberdeckung':items('Überdeckung bis 10 cm','Überdeckung über 10 cm'),'Regelung':REGELUNG_B})
inp('UH4',2,1,0,2,'Dämmung','I1','Dämmung der Heizfläche; "thermisch entkoppelt" ordnet sie thermisch entkoppelt an',
    'Daemmung')
inp('UH4',2,1,2,2,'Überdeckung im Bauteil','I2','Überdeckung der Heizrohre im Bauteil','Ueberdeckung')
hall_common('UH4',2)
add_combo('UH5',{'Strahler':[('Deckenstrahler',0),('Dunkelstrahler (Ausführung 1)',1),('Dunkelstrahler (Ausführung 2)',2),
                             ('Hellstrahler',3),('verbesserter Dunkelstrahler (Ausführung 1)',4),
                             ('verbesserter Dunkelstrahler (Ausführung 2)',5),('verbesserter Hellstrahler',6),
                             ('verbesserter Deckenstrahler',7)],'Regelung':REGELUNG_B})
inp('UH5',2,1,0,4,'Art des Strahlers','I1','Art der Strahlungsheizung','Strahler')
hall_common('UH5',2)
slot(3,3,5,1,1,'n','Anzahl der Geräte','',0)
own_value(3,3,5,2,2,'der Übergabe')
own_value(3,3,5,3,3,'der Übergabe')
add_combo('UH6',{'Variante':HALLE_VARIANTE,'Auslass':LUFTAUSLASS,
                 'Brenner':items('atmosphärischer Brenner mit Umluft-Axialventilator',
                                 'Gebläsebrenner mit Umluft-Radialventilator'),'Regelung':REGELUNG_B})
inp('UH6',2,1,0,2,'Ausführung','I1','Induktionsverhältnis oder Rezirkulation','Variante')
inp('UH6',2,1,2,2,'Luftauslass','I2','Lage des Luftauslasses','Auslass')
inp('UH6',2,2,0,4,'Brenner und Ventilator','I3','Art des Brenners und des Ventilators','Brenner')
hall_common('UH6',3)
add_combo('UH7',{'Variante':HALLE_VARIANTE+[('Warmwasserdeckenstrahlplatten',3)],'Auslass':LUFTAUSLASS,
                 'Lufterhitzer':items('Lufterhitzer im Nutzraum','vertikale Rezirkulationsgebläse'),'Regelung':REGELUNG_B})
inp('UH7',2,1,0,2,'Ausführung','I1','Induktionsverhältnis, Rezirkulation oder Deckenstrahlplatten','Variante')
inp('UH7',2,1,2,2,'Luftauslass','I2','Lage des Luftauslasses','Auslass')
inp('UH7',2,2,0,4,'Art des Lufterhitzers','I3','Lufterhitzer im Nutzraum oder Rezirkulationsgebläse','Lufterhitzer')
hall_common('UH7',3)
add_combo('UH12',{'Regelung':REGELUNG_B})
hall_common('UH12',1)
add_combo('UH13',{'Modus':items('Nachheizung der Zuluft (Nachheizer)','Umluftheizung (Induktionsgeräte, Ventilatorkonvektoren)'),
                  'Regelgroesse':items('Regelgröße Raumtemperatur','Regelgröße Raumtemperatur (Kaskadenregelung Zulufttemperatur)',
                                       'Regelgröße Ablufttemperatur'),
                  'Guete':items('gering','hoch'),
                  'Stellantrieb':items('elektromechanischer Stellantrieb','elektrothermischer Stellantrieb',
                                       'elektromagnetischer Stellantrieb','Expansionsventil VRF-Gerät')})
inp('UH13',2,1,0,2,'Art der Heizung','I1','Nachheizung der Zuluft oder Umluftheizung','Modus')
inp('UH13',2,1,2,2,'Regelgröße','I2','Regelgröße der Warmluftheizung','Regelgroesse')
inp('UH13',2,2,0,2,'Stellantrieb','I5','Art des Stellantriebs','Stellantrieb')
inp('UH13',2,2,2,1,'Regelgüte','I3','Güte der Regelung','Guete')
inp('UH13',4,2,3,1,'Anzahl Einheiten','I4','Anzahl der Übergabe-Einheiten')
own_value(3,3,13,1,1,'der Übergabe')
own_value(3,3,13,2,2,'der Übergabe')
add_combo('UH14',{'Regelung':items('konstante Vorlauftemperatur','zentrale Vorlauftemperaturregelung')})
inp('UH14',2,1,0,2,'Art der Regelung','I1','Regelung der Vorlauftemperatur','Regelung')
for sub,row in ((4,3),(5,3),(6,4),(7,4),(10,1),(11,1),(12,2),(13,3),(14,2)):
    inp(f'UH{sub}',3,row,0,2,'intermittierender Betrieb','B2','Heizung mit intermittierendem Betrieb')

# Heat generators: CHP and fuel cell, stoves, hall heaters, the further heat pumps.
KWK_ETR=etr(1,2,3,11,12,13,15,16,18,19,20)
def chp_values(sub):
    values=[(1,'|Sk','Deckungsanteil der KWK an der Wärmeerzeugung (0 bis 1)','',3),
            (2,'|Ss','Stromkennzahl','',3),
            (3,'|Sh|DK|DW|DK','Gesamtwirkungsgrad bezogen auf den Brennwert','',3),
            (4,'Q|DF','Feuerungsleistung','kW',1),
            (5,'V|DS','Pufferspeichervolumen der Mikro-KWK','m³',2),
            (6,'Q|Dt|Dh','thermische Leistung der Mikro-KWK','kW',1),
            (7,'Q|DV|D,|Dz|Du|Ds','zusätzliche Verluste des Verteilnetzes','kWh/a',0)]
    # The micro-CHP has no firing power.
    for pos,(wnr,label,text,einh,prec) in enumerate([v for v in values if sub==7 or v[0]!=4],1):
        slot(3,6,sub,wnr,pos,label,text,einh,prec)
for sub,text,order in [(7,'Blockheizkraftwerk',14),(24,'Mikro-KWK (bis 20 kW)',15)]:
    n=kind(3,6,sub,f'EH{sub}',text,order,useE=True,etrs=KWK_ETR)
    if sub==24:
        add_combo(n,{'Verfahren':items('berechnet nach dem Verfahren der Norm','Standardwerte Verbrennungsmotor',
                                       'Standardwerte Stirlingmotor')})
        inp(n,2,0,0,2,'Berechnung','I1','Berechnung der Mikro-KWK','Verfahren')
    inp(n,3,1,2,2,'Heiznetz zur Übergabestation','B1',
        'das Heiznetz bis zur Übergabestation wird berücksichtigt (sonst ist ein zusätzliches Heiznetz vorhanden)')
    inp(n,5,1,0,2,'Erzeugungseinheit Trinkwarmwasser','UID','Trinkwarmwasser-Erzeugungseinheit, die die KWK '
        'mitversorgt (leer: nur Heizung)',tag=12)
    location(n,2,0,'Zone, in der die KWK aufgestellt ist')
    chp_values(sub)
n=kind(3,6,26,'EH26','Brennstoffzelle',16,useE=True,etrs=GAS)
inp(n,5,0,0,2,'Erzeugungseinheit Trinkwarmwasser','UID','Trinkwarmwasser-Erzeugungseinheit, die die Brennstoffzelle '
    'mitversorgt (leer: nur Heizung)',tag=12)
location(n,1,0,'Zone, in der die Brennstoffzelle aufgestellt ist')
inp(n,1,2,0,1,'Puffer [m³]','W13','Pufferspeichervolumen der Brennstoffzelle')
inp(n,1,2,1,1,'Kennwert 14','W14','eigener Kennwert 14 der Brennstoffzelle')
inp(n,1,2,2,1,'Kennwert 15','W15','eigener Kennwert 15 der Brennstoffzelle; angegeben: modulierender Betrieb')
for wnr in range(1,13):
    if wnr==10:
        slot(3,6,26,10,10,'Q|DV|D,|Dz|Du|Ds','zusätzliche Verluste des Verteilnetzes','kWh/a',0)
    else:
        own_value(3,6,26,wnr,wnr,'der Brennstoffzelle')

n=kind(3,6,12,'EH12','hydraulisch eingebundene Biomasse-Einzelfeuerstätte',17,useE=True,etrs=BIO,
       combo={'Art':[('Einzelfeuerstätte mit Stückholz',5),('Einzelfeuerstätte mit Pellets',6),
                     ('mit Biomasse beschickte Einzelfeuerstätte zusätzlich zur Zentralheizung',7)]})
inp(n,2,0,0,3,'Art der Feuerstätte','I1','Art der hydraulisch eingebundenen Einzelfeuerstätte','Art')
location(n,1,0,'Zone, in der die Feuerstätte aufgestellt ist')
own_value(3,6,12,1,1,'der Feuerstätte')
own_value(3,6,12,2,2,'der Feuerstätte')
n=kind(3,6,13,'EH13','dezentrale brennstoffgespeiste Einzelheizung',18,useE=True,etrs=etr(1,2,3,4,5,11,12,13,15,16,18,19,20),
       combo={'Art':items('Gasraumheizer mit Schornstein','Gasraumheizer mit Außenwandauslass',
                          'Ölbefeuerter Einzelofen mit Verdampfungsbrenner','Kachelofen','Kohlebefeuerter eiserner Ofen')})
inp(n,2,0,0,3,'Art des Ofens','I1','Art der Einzelheizung','Art')
location(n,1,0,'Zone, in der der Ofen aufgestellt ist')
n=kind(3,6,14,'EH14','dezentrale Hallenheizung',19,useE=True,etrs=FOSSIL,wg=False,
       combo={'Art':items('Dunkelstrahler','Hellstrahler indirekte Abgasführung','dezentrale Warmluftheizung',
                          'Hellstrahler direkte Abgasführung'),
              'Kondensation':items('nicht kondensierend','kondensierend'),
              'Leistung':items('einstufig oder mehrstufig/modulierend ohne Anpassung der Verbrennungsluftmenge',
                               'mehrstufig/modulierend mit Anpassung der Verbrennungsluftmenge')})
inp(n,2,0,0,3,'Art der Hallenheizung','I1','Art des Strahlers oder der Warmluftheizung','Art')
inp(n,2,1,0,2,'Kondensation','I2','kondensierend oder nicht (nicht bei Hellstrahlern mit indirekter Abgasführung)',
    'Kondensation')
inp(n,2,2,0,4,'Leistungsregelung','I3','Regelung der Leistung','Leistung')
location(n,3,0,'Zone, in der die Hallenheizung aufgestellt ist')
slot(3,6,14,1,1,'Q|DN','Nennwärmeleistung','kW',1)

def heat_pump_inputs(n,sub,dhw=True,sink=True):
    add_combo(n,dict(wp_common))
    inp(n,2,0,0,3,'Betriebsweise','I1','Betriebsweise der Heizung','Betrieb')
    if dhw:
        inp(n,2,1,0,2,'Betrieb Trinkwarmwasser','I2','Betriebsweise bei der Trinkwassererwärmung','TWBetrieb')
    if sink:
        inp(n,2,1,2,2,'Wärmeübergabe','I3','Art der Wärmeübergabe der Heizung','Uebergabe')
    inp(n,2,2,0,2,'Regelung','I5','Regelung der Wärmepumpe','Regelung')
    inp(n,2,2,2,2,'Heizgrenztemperatur','I6','Heizgrenztemperatur der Wärmepumpe','Grenze')
    if dhw:
        inp(n,5,3,0,2,'Erzeugungseinheit Trinkwarmwasser','UID','Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe '
            'mitversorgt (leer: nur Heizung)',tag=12)
    inp(n,3,3,2,2,'gleichzeitiger Betrieb','B1','gleichzeitiger Betrieb von Heizung und Trinkwassererwärmung')
def hp_slots(sub,numbers,w8=None):
    texts={1:('|SDq','Temperaturdifferenz der Prüfstandsmessung','K',1),
           2:('P|Dp|Dr|Di','Leistungsaufnahme Primärkreis (Quelle)','W',0),
           3:('P|Ds|De|Dk','Leistungsaufnahme Sekundärkreis','W',0),
           4:('|SDp|Dp|Dr|Di','Druckverlust Primärseite','kPa',1),
           5:('|SDp|Ds|De|Dk','Druckverlust Sekundärseite','kPa',1),
           6:('V|Dp|Dr|Di','Volumenstrom Primärseite','m³/h',2),
           7:('V|Ds|De|Dk','Volumenstrom Sekundärseite','m³/h',2),
           9:('|Sq|DE|Di|Dn|Ds','Einsatzgrenze','°C',1),
           10:('|Sq|DB|Di|Dv','Bivalenztemperatur','°C',1),
           11:('Q|DN','Nennwärmeleistung','kW',1),
           12:('|Sq|DV|D,|Dm|Da|Dx','maximale Vorlauftemperatur (40 bis 65 °C)','°C',1)}
    if w8: texts[8]=w8
    for pos,wnr in enumerate(sorted(numbers),1):
        label,text,einh,prec=texts[wnr][:4]
        slot(3,6,sub,wnr,pos,label,text,einh,prec,calc=len(texts[wnr])>4 and texts[wnr][4])
MONATS_QUELLE=('|Sq|DQ','Quelltemperaturen (Monatswerte)','°C',1,True)
for sub,text,order in [(19,'Kellerluft-Wasser-Wärmepumpe',20),(20,'Abluft-Wasser-Wärmepumpe mit WRG',21),
                       (21,'Abluft-Wasser-Wärmepumpe ohne WRG',22),(22,'Außenluft-Raumluft-Wärmepumpe',23)]:
    n=kind(3,6,sub,f'EH{sub}',text,order,useE=True,etrs=STROM)
    heat_pump_inputs(n,sub,dhw=sub!=22,sink=sub!=22)
    if sub==22:
        inp(n,4,1,0,1,'Geräteart','I4','Kennzahl 0 bis 5 der Außenluft-Raumluft-Wärmepumpe; 1, 3 und 5 werden stetig '
            'geregelt gerechnet')
        hp_slots(sub,(1,8,9,10,11,12),MONATS_QUELLE)
    else:
        inp(n,5,4,0,2,'Zone der Quellluft','I4','Zone, aus der die Wärmepumpe ihre Quellluft bezieht',source=2)
        w8=MONATS_QUELLE if sub==19 else ('|Sq|DQ','Quelltemperatur (für alle Monate)','°C',1) if sub==20 else None
        hp_slots(sub,(1,3,5,7,9,10,11,12)+((8,) if w8 else ()),w8)
for sub,text,order in [(15,'gasmotorische Wärmepumpe Außenluft-Wasser',24),(16,'gasmotorische Wärmepumpe Außenluft-Luft',25)]:
    n=kind(3,6,sub,f'EH{sub}',text,order,useE=True,etrs=GAS)
    heat_pump_inputs(n,sub,sink=False)
    hp_slots(sub,(1,2,3,4,5,6,7,8,9,10),('|Se|DB|Dr','Anteil der zurückgewonnenen Brennstoffenergie','',2))
n=kind(3,6,23,'EH23','Sorptions-Gaswärmepumpe',26,useE=True,etrs=GAS,
       combo={'Art':items('Adsorption','Absorption (Außenluft)','Absorption (Erdreich)')})
inp(n,2,0,0,2,'Typ','I1','Typ der Sorptions-Gaswärmepumpe','Art')
inp(n,5,1,0,2,'Erzeugungseinheit Trinkwarmwasser','UID','Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe '
    'mitversorgt (leer: nur Heizung)',tag=12)
slot(3,6,23,11,1,'Q|DN','Nennwärmeleistung','kW',1)
n=kind(3,6,25,'EH25','Abluft-Wärmepumpe',27,useE=True,etrs=STROM,
       combo={'Uebergabe':wp_common['Uebergabe']})
inp(n,2,0,0,2,'Wärmeübergabe','I3','Art der Wärmeübergabe der Heizung','Uebergabe')
inp(n,3,1,2,2,'integrierte Nachheizung','B1','integrierte elektrische Nachheizung (sonst ist ein zweiter Erzeuger '
    'einzutragen)')
inp(n,5,1,0,2,'Erzeugungseinheit Trinkwarmwasser','UID','Trinkwarmwasser-Erzeugungseinheit, die die Wärmepumpe '
    'mitversorgt (leer: nur Heizung)',tag=12)
slot(3,6,25,1,1,'W|D1','Monatswerte der Abluft-Wärmepumpe','',1,calc=True)

# Residential cooling: circuit, emission, generators; the cooling generation unit serves both.
art_of('gK1')['bForWG']='True'
n=kind(4,1,3,'kK3','Kühlkreis Wohnungskühlung',3,nwg=False)
slot(4,1,3,1,1,'|Sq|DV','Vorlauftemperatur','°C',1)
slot(4,1,3,2,2,'|Sq|DR','Rücklauftemperatur','°C',1)
slot(4,1,3,3,3,'P|DV|De|Dn|Dt','Leistungsaufnahme aller Ventilatoren im Kreis','W',0)
slot(4,1,3,4,4,'P|DP|Du|Dm|Dp','Leistungsaufnahme aller Pumpen im Kreis','W',0)
unit_links('kK3',4,0)
n=kind(4,3,4,'UK4','Übergabe Wohnungskühlung Kaltwasser',4,nwg=False,
       combo={'Ventilator':items('kein Ventilator','Brüstungs- und Deckengeräte',
                                 'Deckengeräte mit Luftverteilung über Kanäle')})
inp(n,2,1,0,3,'Ventilator','I2','Art der Ventilatoren der Übergabe','Ventilator')
n=kind(4,3,5,'UK5','Übergabe Wohnungskühlung Direktverdampfer',5,nwg=False,
       combo={'Ventilator':items('kein Ventilator','Inneneinheiten mit Luftverteilung über Kanäle und individuelle '
                                 'Luftdurchlässe','Inneneinheiten Deckenkassetten','Inneneinheiten Wand- und Brüstungsgeräte')})
inp(n,2,1,0,3,'Ventilator','I2','Art der Inneneinheiten','Ventilator')
n=kind(4,3,6,'UK6','Übergabe Wohnungskühlung Zu-/Abluftsystem mit passiver Kühlung',6,nwg=False)
inp(n,4,1,0,1,'Ausführung','I1','Kennzahl 0 oder 1 des Zu-/Abluftsystems')
inp(n,4,1,1,1,'Ventilator','I2','Kennzahl der Ventilatoren')
for sub in (4,5,6):
    zone_of_emission(f'UK{sub}',0,0)
    share_of_zone(f'UK{sub}',0,2)

n=kind(4,6,5,'EK5','geothermische Kühlung Grundwasser',5,wg=False,useE=True,etrs=STROM)
n=kind(4,6,6,'EK6','geothermische Kühlung Erdsondenfeld',6,wg=False,useE=True,etrs=STROM,
       combo={'Boden':items('Ton/Schluff trocken','Kalkstein','Quarzit'),'Sonde':items('1U','2U')})
for n in ('EK5','EK6'):
    add_combo(n,{'Pumpe':items('Standardpumpe','Hocheffizienzpumpe'),'Pumpenregelung':items('ungeregelt','geregelt')})
    inp(n,2,0,0,2,'Pumpe','I1','Art der Pumpe','Pumpe')
    inp(n,2,1,0,2,'Regelung der Pumpe','I2','Regelung der Pumpe','Pumpenregelung')
own_value(4,6,5,1,1,'der Grundwasserkühlung')
own_value(4,6,5,2,2,'der Grundwasserkühlung')
inp('EK6',2,1,2,2,'Bodenart','I3','Bodenart des Erdsondenfelds','Boden')
inp('EK6',2,2,0,2,'Sondenart','I4','Einfach- oder Doppel-U-Sonde','Sonde')
own_value(4,6,6,1,1,'des Erdsondenfelds')
STANDARD_WG=items('EFH WSVO 1995 oder schlechter','EFH besser als WSVO 1995','MFH WSVO 1995 oder schlechter',
                  'MFH besser als WSVO 1995')
KAELTEUEBERGABE=items('über Decke mit qc >= 45 W/m²','über Fußboden mit qc = 20 W/m²','über Heizkörper mit qc = 2,5 W/m²',
                      'über Ventilatorkonvektor mit qc >= 45 W/m²','über Lüftungssystem mit qc = 5 W/m²',
                      'über Umluftverdampfer mit qc >= 45 W/m²')
n=kind(4,6,7,'EK7','Wohnungskühlung Kompressionskältemaschine',7,nwg=False,useE=True,etrs=STROM,
       combo={'Geraet':items('Außenluft-Wasser-Wärmepumpe im Kältemaschinenbetrieb',
                             'Abluft-Zuluft-Wärmepumpe im Kältemaschinenbetrieb',
                             'Kompaktklimagerät als Fenster- oder Wandklimagerät','Split-System','Multisplit-System',
                             'VRF-System (mit variablem Kältemittelmassestrom)'),
              'Regelung':items('taktend','invertergeregelt','Digital-Scroll-Regelung'),
              'Standard':STANDARD_WG,'Uebergabe':KAELTEUEBERGABE})
inp(n,2,0,0,3,'Geräteart','I1','Art des Kälteerzeugers','Geraet')
inp(n,2,1,0,2,'Regelung','I2','Regelung des Verdichters','Regelung')
inp(n,2,1,2,2,'Gebäudestandard','I3','Gebäudetyp und Wärmeschutz','Standard')
inp(n,2,2,0,2,'Kälteübergabe','I4','Art der Kälteübergabe','Uebergabe')
inp(n,3,3,0,2,'Teil einer Fernkälteversorgung','B2','die Kälteerzeugung ist Teil einer Fernkälteversorgung '
    '(dann sind EER und PLV anzugeben)')
inp(n,3,3,2,2,'Kennzeichen','B1','weiteres Kennzeichen des Kälteerzeugers')
for wnr in (1,2,3,4):
    own_value(4,6,7,wnr,wnr,'des Kälteerzeugers')
slot(4,6,7,5,5,'PLV|DA|DV','mittlerer Teillastwert PLV_AV','',2)
slot(4,6,7,6,6,'EER','Kälteleistungszahl EER','',2)
n=kind(4,6,8,'EK8','Wohnungskühlung Absorptionskältemaschine',8,nwg=False,useE=True,etrs=STROM,
       combo={'Geraet':items('Absorptionstyp H²O-LiBr','Absorptionstyp NH³-H²O','Absorptionstyp H²O-Silikagel-Zeolith'),
              'Kuehlwasser':items('27/33 °C (mit Rückkühlung)','40/45 °C (ohne Rückkühlung)'),
              'Heizmedium':items('Vorlauf 70 °C','Vorlauf 80 °C','Vorlauf 90 °C'),
              'Standard':STANDARD_WG,'Uebergabe':KAELTEUEBERGABE})
inp(n,2,0,0,3,'Absorptionstyp','I1','Arbeitsstoffpaar der Absorptionskältemaschine','Geraet')
inp(n,2,1,0,2,'Kühlwassertemperatur','I2','Kühlwassertemperatur mit oder ohne Rückkühlung','Kuehlwasser')
inp(n,2,1,2,2,'Gebäudestandard','I3','Gebäudetyp und Wärmeschutz','Standard')
inp(n,2,2,0,2,'Heizmedium','I4','Vorlauftemperatur der Antriebswärme','Heizmedium')
inp(n,2,2,2,2,'Kälteübergabe','I5','Art der Kälteübergabe','Uebergabe')
inp(n,3,3,0,2,'Kennzeichen','B1','weiteres Kennzeichen des Kälteerzeugers')
for wnr in (1,2,3,4,5):
    own_value(4,6,8,wnr,wnr,'des Kälteerzeugers')
n=kind(4,6,9,'EK9','passive Wohnungskühlung',9,nwg=False,useE=True,etrs=STROM,
       combo={'Geraet':items('Sole-Wasser-WP (Auslegung der Erdsonden nach Heizlast-Berechnung)',
                             'Ventilatorgestützte Nachtlüftung','Erdreich-Zuluft-WÜT ohne Beipass',
                             'Erdreich-Zuluft-WÜT mit Beipass','Nachtlüftung und Erdreich-Zuluft-WÜT ohne Beipass',
                             'Nachtlüftung und Erdreich-Zuluft-WÜT mit Beipass'),'Standard':STANDARD_WG})
inp(n,2,0,0,3,'Art der passiven Kühlung','I1','Art der passiven Kühlung (Nachtlüftung: Anlagenluftwechsel 0,8 von '
    '22:00 bis 6:00 Uhr)','Geraet')
inp(n,2,1,0,2,'Gebäudestandard','I3','Gebäudetyp und Wärmeschutz','Standard')
inp(n,3,1,2,2,'Kennzeichen','B1','weiteres Kennzeichen des Kälteerzeugers')
for wnr in (1,2,3,4):
    own_value(4,6,9,wnr,wnr,'des Kälteerzeugers')
kind(4,6,10,'EK10','gasbetriebene Kältemaschine',10,useE=True,etrs=GAS,
     hint='Die gasbetriebene Kältemaschine wird wie ein VRF-Gerät berechnet.')
chiller_efficiency(10)

# Renewable electricity: the wind turbine.
kind(5,6,2,'EREG2','Windkraftanlage',2)
slot(5,6,2,1,1,'A|DR|Do|Dt|Do|Dr','Rotorfläche','m²',1)
slot(5,6,2,2,2,'h|DN|Da|Db|De','Nabenhöhe','m',1)


# Hot-water generators: boilers, CHP, district heat, heat pumps, the fresh-water station and the
# links to CHP units and fuel cells of the heating.
TW_KESSEL_STD=items('Gas-Spezial-Kessel','Gebläsekessel','Gebläsekessel (mit Brennertausch)')
TW_KOMBI=items('Umlaufwasserheizer/Kombikessel 11, 18 und 24 kW (bis Baujahr 1994)',
               'Trinkwassererwärmung Durchlaufprinzip mit Wärmeaustauscher (unter 2 l)',
               'Trinkwassererwärmung Durchlaufprinzip mit Kleinspeicher (2 bis 10 l)')
for sub,text,order,etrs,variants in [(5,'Standardkessel',6,FOSSIL,TW_KESSEL_STD),
                                     (6,'Niedertemperaturkessel',7,FOSSIL,TW_KESSEL_STD),
                                     (7,'Brennwertkessel',8,FOSSIL,items('Brennwertkessel','Brennwertkessel verbessert')),
                                     (10,'Kombikessel Niedertemperatur',9,GAS,TW_KOMBI),
                                     (11,'Kombikessel Brennwert',10,GAS,TW_KOMBI)]:
    n=kind(1,6,sub,f'ETW{sub}',text,order,useE=True,etrs=etrs,combo={'Variante':variants})
    inp(n,2,0,0,3,'Kesselart','I1','Ausführung des Kessels','Variante')
    if sub==7:
        add_combo(n,{'Brenner':items('Gebläsebrenner','atmosphärischer Brenner')})
        inp(n,2,1,0,2,'Brenner','I3','Art des Brenners','Brenner')
    inp(n,3,1,2,2,'elektrische Kesselsteuerung','B2','Kessel mit elektrischer Kesselsteuerung')
    location(n,2,0,'Zone, in der der Kessel aufgestellt ist')
    slot(1,6,sub,1,1,'q|DB|D,|D7|D0','Bereitschaftsverlust q_B,70')
    slot(1,6,sub,4,2,'|Sh|DK|D,|D1|D0|D0','Kesselwirkungsgrad bei Nennlast')
    own_value(1,6,sub,5,3,'des Kessels')
    own_value(1,6,sub,7,4,'des Kessels')
    slot(1,6,sub,8,5,'Q|DN','Nennwärmeleistung','kW',1)
n=kind(1,6,8,'ETW8','Blockheizkraftwerk',11,useE=True,etrs=KWK_ETR)
inp(n,3,0,0,2,'Heiznetz zur Übergabestation','B1',
    'das Heiznetz bis zur Übergabestation wird berücksichtigt (sonst ist ein zusätzliches Heiznetz vorhanden)')
location(n,1,0,'Zone, in der die KWK aufgestellt ist')
slot(1,6,8,1,1,'|Sk','Belastungsgrad der KWK (allein in der Erzeugungseinheit: 1)','',3)
slot(1,6,8,2,2,'|Ss','Stromkennzahl','',3)
slot(1,6,8,3,3,'|Sh|DK|DW|DK','Gesamtwirkungsgrad bezogen auf den Brennwert','',3)
slot(1,6,8,4,4,'Q|DF','Feuerungsleistung','kW',1)
n=kind(1,6,9,'ETW9','Nah- und Fernwärme',12,
       hint='Wärmeträger, Dämmklasse, Energieträger und Baujahr kommen von der Fernwärmeversorgung der Heizung.')
inp(n,5,0,0,2,'Fernwärme der Heizung','UID','Fernwärmeversorgung der Heizung, deren Hausstation das Trinkwarmwasser '
    'bereitet',tag=9999995)
location(n,1,0,'Zone, in der die Hausstation aufgestellt ist')
TW_REGELUNG=items('einstufig','zweistufig','stetig geregelt')
for sub,text,order in [(12,'Luft-Wasser-Wärmepumpe',13),(13,'Sole-Wasser-Wärmepumpe',14),(14,'Wasser-Wasser-Wärmepumpe',15),
                       (15,'Abluft-Wasser-Wärmepumpe mit WRG',16),(16,'Abluft-Wasser-Wärmepumpe ohne WRG',17),
                       (22,'Kellerluft-Wasser-Wärmepumpe',18)]:
    n=kind(1,6,sub,f'ETW{sub}',text,order,useE=True,etrs=STROM,
           combo={'Regelung':TW_REGELUNG,'TWBetrieb':wp_common['TWBetrieb']})
    inp(n,2,0,0,2,'Regelung','I3','Regelung der Wärmepumpe','Regelung')
    inp(n,2,1,0,2,'Nachheizung','I2','Nachheizung der Trinkwarmwasser-Wärmepumpe','TWBetrieb')
    location(n,2,0,'Zone, in der die Wärmepumpe aufgestellt ist')
    numbers=[1,2,4,6,9,10,11,12]+([8] if sub==15 else [])
    for pos,wnr in enumerate(sorted(numbers),1):
        if wnr==2:
            slot(1,6,sub,2,pos,'P|Dp|Dr|Di','Leistungsaufnahme Primärkreis (Quelle)','W',0)
        elif wnr==8:
            slot(1,6,sub,8,pos,'|Sq|DQ','Quelltemperatur der Abluft (für alle Monate)','°C',1)
        elif wnr==12:
            slot(1,6,sub,12,pos,'|Sq|DW|DW','Temperaturniveau der Wärmepumpe (30 bis 80 °C)','°C',1)
        else:
            own_value(1,6,sub,wnr,pos,'der Wärmepumpe')
n=kind(1,6,17,'ETW17','Abluft-Wärmepumpe',19,useE=True,etrs=STROM)
inp(n,3,0,0,2,'integrierte Nachheizung','B1','integrierte elektrische Nachheizung (sonst ist ein zweiter Erzeuger '
    'einzutragen)')
location(n,1,0,'Zone, in der die Wärmepumpe aufgestellt ist')
slot(1,6,17,1,1,'W|D1','Monatswerte der Abluft-Wärmepumpe','',1,calc=True)
n=kind(1,6,18,'ETW18','Frischwasserstation',20,
       combo={'Anschluss':items('direkt angeschlossener Heizkreis mit Regelung der primärseitigen Rücklauftemperatur',
                                'direkt angeschlossener Heizkreis ohne Regelung der primärseitigen Rücklauftemperatur',
                                'Wohnungsstationen mit sekundärseitig gemischtem Heizkreis')})
inp(n,5,0,0,2,'Heizkreis','EEH1ID','Heizkreis, der die Frischwasserstation versorgt',tag=31)
inp(n,2,1,0,4,'Anschluss','I1','Anschluss der Station an den Heizkreis','Anschluss')
inp(n,3,2,0,2,'integrierte Nachheizung','B1','integrierte elektrische Nachheizung')
own_value(1,6,18,1,1,'der Station')
n=kind(1,6,20,'ETW20','Trinkwassererwärmung über die Heizungs-KWK',21)
inp(n,5,0,0,2,'KWK der Heizung','UID','Heizungs-KWK, die das Trinkwarmwasser mitbereitet',tag=9999997)
n=kind(1,6,21,'ETW21','Trinkwassererwärmung über die Heizungs-Brennstoffzelle',22)
inp(n,5,0,0,2,'Brennstoffzelle der Heizung','UID','Heizungs-Brennstoffzelle, die das Trinkwarmwasser mitbereitet',
    tag=9999996)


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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AcknowledgementsView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>StatusNotifierItem and Qt</source>
        <translation>StatusNotifierItem und Qt</translation>
    </message>
    <message>
        <source>XDG Autostart</source>
        <translation>XDG Autostart</translation>
    </message>
    <message>
        <source>Pellum Updater and libsodium</source>
        <translation>Pellum-Updater und libsodium</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdapterCardRule</name>
    <message>
        <source>Getting info...</source>
        <translation>Informationen werden abgerufen…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>AdapterDataView</name>
    <message>
        <source>Volts &amp; amps</source>
        <translation>Volt &amp; Ampere</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>Ampere</translation>
    </message>
</context>
<context>
    <name>AdapterManufacturerView</name>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
</context>
<context>
    <name>AdapterNameView</name>
    <message>
        <source>Description</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>AdapterWattsView</name>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
</context>
<context>
    <name>BackgroundPortal</name>
    <message>
        <source>Show the battery in the status area from login</source>
        <translation>Den Akku ab der Anmeldung im Statusbereich anzeigen</translation>
    </message>
</context>
<context>
    <name>BatteryStatusText</name>
    <message>
        <source>battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>charged</source>
        <translation>geladen</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>lädt</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>entlädt</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>external</source>
        <translation>extern</translation>
    </message>
    <message>
        <source>finishingCharge</source>
        <translation>Ladevorgang wird abgeschlossen</translation>
    </message>
    <message>
        <source>frozen</source>
        <translation>eingefroren</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>real</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>reducedCycles</source>
        <translation>verringert (Zyklen)</translation>
    </message>
    <message>
        <source>reducedMaxCap</source>
        <translation>verringert (max. Kapazität)</translation>
    </message>
    <message>
        <source>reducedMaxCapAndCycles</source>
        <translation>verringert (max. Kapazität und Zyklen)</translation>
    </message>
    <message>
        <source>service</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>power unknown</source>
        <translation>Leistung unbekannt</translation>
    </message>
    <message>
        <source>voltage unknown</source>
        <translation>Spannung unbekannt</translation>
    </message>
    <message>
        <source>current unknown</source>
        <translation>Stromstärke unbekannt</translation>
    </message>
    <message>
        <source>name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>Name unbekannt</translation>
    </message>
    <message>
        <source>manufacturer: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <source>manufacturer unknown</source>
        <translation>Hersteller unbekannt</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source> (starts below %1 %)</source>
        <translation> (beginnt unter %1 %)</translation>
    </message>
    <message>
        <source>%1, set by UPower</source>
        <translation>%1, von UPower gesetzt</translation>
    </message>
    <message>
        <source>off (UPower would keep %1)</source>
        <translation>aus (UPower würde %1 halten)</translation>
    </message>
    <message>
        <source>none (charges to 100 %)</source>
        <translation>keine (lädt bis 100 %)</translation>
    </message>
    <message>
        <source>, charging: %1</source>
        <translation>, Laden: %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>Ladestatus</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Stromquelle</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Maximum capacity</source>
        <translation>Maximale Kapazität</translation>
    </message>
    <message>
        <source>Charge cycles</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <source>%1, design cycles: %2</source>
        <translation>%1, vorgesehene Zyklen: %2</translation>
    </message>
    <message>
        <source>Lifespan</source>
        <translation>Lebensdauer</translation>
    </message>
    <message>
        <source>Full charge capacity</source>
        <translation>Volle Ladekapazität</translation>
    </message>
    <message>
        <source>Charge limit</source>
        <translation>Ladegrenze</translation>
    </message>
    <message>
        <source>connected, no details</source>
        <translation>verbunden, keine Details</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>Last adapter</source>
        <translation>Letztes Netzteil</translation>
    </message>
    <message>
        <source>none stored</source>
        <translation>keines gespeichert</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>BatteryTileButton</name>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Open System Settings battery section</source>
        <translation>Energieeinstellungen des Systems öffnen</translation>
    </message>
</context>
<context>
    <name>BatteryWarningMessages</name>
    <message>
        <source>Open Pellum</source>
        <translation>Pellum öffnen</translation>
    </message>
    <message>
        <source>Battery critically low</source>
        <translation>Akku kritisch schwach</translation>
    </message>
    <message>
        <source>%1% left, %2:%3 to empty.</source>
        <translation>Noch %1 %, %2:%3 bis leer.</translation>
    </message>
    <message>
        <source>%1% left.</source>
        <translation>Noch %1 %.</translation>
    </message>
    <message>
        <source>Plug in soon to keep working.</source>
        <translation>Schließen Sie bald das Netzteil an, um weiterzuarbeiten.</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>The computer will hibernate soon unless it is plugged in.</source>
        <translation>Der Computer geht bald in den Ruhezustand, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>The computer will sleep soon unless it is plugged in.</source>
        <translation>Der Computer schläft bald ein, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>The computer will suspend soon unless it is plugged in.</source>
        <translation>Der Computer geht bald in Bereitschaft, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>The computer will power off soon unless it is plugged in.</source>
        <translation>Der Computer schaltet sich bald aus, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>Plug in now to keep working.</source>
        <translation>Schließen Sie jetzt das Netzteil an, um weiterzuarbeiten.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The computer will suspend in %1 unless it is plugged in.</source>
        <translation>Der Computer geht in %1 in Bereitschaft, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>The computer will hibernate in %1 unless it is plugged in.</source>
        <translation>Der Computer geht in %1 in den Ruhezustand, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>The computer will sleep in %1 unless it is plugged in.</source>
        <translation>Der Computer schläft in %1 ein, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>The computer will power off in %1 unless it is plugged in.</source>
        <translation>Der Computer schaltet sich in %1 aus, wenn er nicht angeschlossen wird.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Battery fully charged</source>
        <translation>Akku vollständig geladen</translation>
    </message>
    <message>
        <source>Charged to %1%.</source>
        <translation>Auf %1 % geladen.</translation>
    </message>
</context>
<context>
    <name>BatteryWarningsView</name>
    <message>
        <source>Suspend</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Hybrider Schlaf</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and suspends the computer when the battery is nearly empty.</source>
        <translation>Solange er läuft, legt der Energiedienst des Systems die Werte fest und versetzt den Computer in Bereitschaft, wenn der Akku fast leer ist.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and hibernates the computer when the battery is nearly empty.</source>
        <translation>Solange er läuft, legt der Energiedienst des Systems die Werte fest und versetzt den Computer in den Ruhezustand, wenn der Akku fast leer ist.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and puts the computer to sleep when the battery is nearly empty.</source>
        <translation>Solange er läuft, legt der Energiedienst des Systems die Werte fest und lässt den Computer schlafen, wenn der Akku fast leer ist.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and powers the computer off when the battery is nearly empty.</source>
        <translation>Solange er läuft, legt der Energiedienst des Systems die Werte fest und schaltet den Computer aus, wenn der Akku fast leer ist.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and what happens when the battery is nearly empty.</source>
        <translation>Solange er läuft, legt der Energiedienst des Systems die Werte fest und was geschieht, wenn der Akku fast leer ist.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Notify when the battery is low</source>
        <translation>Benachrichtigen, wenn der Akku schwach ist</translation>
    </message>
    <message>
        <source>Your desktop already warns when the battery is low.</source>
        <translation>Ihr Desktop warnt bereits, wenn der Akku schwach ist.</translation>
    </message>
    <message>
        <source>Low level</source>
        <translation>Niedriger Stand</translation>
    </message>
    <message>
        <source>Critical level</source>
        <translation>Kritischer Stand</translation>
    </message>
    <message>
        <source>When critically low</source>
        <translation>Bei kritischem Stand</translation>
    </message>
    <message>
        <source>Notify when the battery is fully charged</source>
        <translation>Benachrichtigen, wenn der Akku voll geladen ist</translation>
    </message>
</context>
<context>
    <name>CapacityOverTimeView</name>
    <message>
        <source>Capacity over time</source>
        <translation>Kapazität im Zeitverlauf</translation>
    </message>
    <message>
        <source>CAPACITY OVER TIME</source>
        <translation>KAPAZITÄT IM ZEITVERLAUF</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>More info about %1</source>
        <translation>Mehr Informationen zu %1</translation>
    </message>
</context>
<context>
    <name>ChargeLimitView</name>
    <message>
        <source>Charge limit</source>
        <translation>Ladegrenze</translation>
    </message>
    <message>
        <source>Limit charging</source>
        <translation>Laden begrenzen</translation>
    </message>
    <message>
        <source>Stop charging at</source>
        <translation>Laden beenden bei</translation>
    </message>
    <message>
        <source>Start again only below</source>
        <translation>Erst wieder laden unter</translation>
    </message>
    <message>
        <source>Charge to 100 % once</source>
        <translation>Einmal auf 100 % laden</translation>
    </message>
    <message>
        <source>Apply again</source>
        <translation>Erneut anwenden</translation>
    </message>
    <message>
        <source>Now: charging stops at %1 % and starts again below %2 %.</source>
        <translation>Jetzt: Das Laden endet bei %1 % und beginnt wieder unter %2 %.</translation>
    </message>
    <message>
        <source>Now: charging stops at %1 %.</source>
        <translation>Jetzt: Das Laden endet bei %1 %.</translation>
    </message>
    <message>
        <source>Now: the battery charges to 100 %.</source>
        <translation>Jetzt: Der Akku lädt bis 100 %.</translation>
    </message>
    <message>
        <source>The battery&apos;s charging is set to &quot;%1&quot;.</source>
        <translation>Das Laden des Akkus ist auf „%1“ gestellt.</translation>
    </message>
    <message>
        <source>This battery does not offer a charge limit.</source>
        <translation>Dieser Akku bietet keine Ladegrenze.</translation>
    </message>
    <message>
        <source>The firmware forgot the charge limit of %1 % when the computer started.</source>
        <translation>Die Firmware hat die Ladegrenze von %1 % beim Start des Computers vergessen.</translation>
    </message>
    <message>
        <source>Charging to 100 % once: the limit returns when the battery is full.</source>
        <translation>Einmal auf 100 % laden: Die Grenze gilt wieder, sobald der Akku voll ist.</translation>
    </message>
    <message>
        <source>UPower sets the levels from the system&apos;s hardware database: charging stops at %1 % and starts again below %2 %.</source>
        <translation>UPower setzt die Werte aus der Hardware-Datenbank des Systems: Das Laden endet bei %1 % und beginnt wieder unter %2 %.</translation>
    </message>
    <message>
        <source>UPower sets the levels from the system&apos;s hardware database.</source>
        <translation>UPower setzt die Werte aus der Hardware-Datenbank des Systems.</translation>
    </message>
    <message>
        <source>Waiting for the system to authorise the change…</source>
        <translation>Warten, bis das System die Änderung erlaubt…</translation>
    </message>
</context>
<context>
    <name>ChargeNowView</name>
    <message>
        <source>Charge now</source>
        <translation>Ladung jetzt</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Automatically download updates</source>
        <translation>Updates automatisch laden</translation>
    </message>
</context>
<context>
    <name>ChooseIconButtonView</name>
    <message>
        <source>Choose icon when discharging</source>
        <translation>Symbol beim Entladen wählen</translation>
    </message>
    <message>
        <source>Choose icon when charging</source>
        <translation>Symbol beim Laden wählen</translation>
    </message>
    <message>
        <source>Choose icon when fully charged</source>
        <translation>Symbol bei voller Ladung wählen</translation>
    </message>
</context>
<context>
    <name>ContactUsView</name>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Do you have any problem or question? Send us an email.</source>
        <translation>Haben Sie ein Problem oder eine Frage? Schreiben Sie uns eine E-Mail.</translation>
    </message>
</context>
<context>
    <name>CopyrightView</name>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>CreditsAndAckView</name>
    <message>
        <source>Credits &amp; Acknowledgements</source>
        <translation>Mitwirkende &amp; Danksagungen</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Updates: Pellum&apos;s updater, with libsodium by Frank Denis</source>
        <translation>Updates: Pellums Updater, mit libsodium von Frank Denis</translation>
    </message>
    <message>
        <source>Status item: StatusNotifierItem and dbusmenu by KDE and Canonical, Qt by The Qt Company</source>
        <translation>Statussymbol: StatusNotifierItem und dbusmenu von KDE und Canonical, Qt von The Qt Company</translation>
    </message>
    <message>
        <source>Launch at login: XDG Autostart by freedesktop.org</source>
        <translation>Beim Anmelden starten: XDG Autostart von freedesktop.org</translation>
    </message>
</context>
<context>
    <name>CurrentlyView</name>
    <message>
        <source>Battery is</source>
        <translation>Akku ist</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Entlädt</translation>
    </message>
    <message>
        <source>Not charging (limit %1 %)</source>
        <translation>Lädt nicht (Grenze %1 %)</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Finishing charge</source>
        <translation>Ladung wird abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CyclesView</name>
    <message>
        <source>Charge cycles</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <source>When you use your laptop, its battery goes through **charge cycles**. A charge cycle happens when you use all of the battery’s power—but that doesn’t necessarily mean in a single charge.

For example, you could use half of your laptop&apos;s charge in one day, and then recharge it fully. If you did the same thing the next day, it would count as one charge cycle, not two. In this example, it might take several days to complete a cycle.</source>
        <translation>Wenn Sie Ihren Laptop verwenden, durchläuft sein Akku **Ladezyklen**. Ein Ladezyklus ist vollendet, wenn Sie die gesamte Energie des Akkus verbraucht haben – das muss aber nicht in einer einzigen Ladung geschehen.

Zum Beispiel könnten Sie an einem Tag die Hälfte der Ladung Ihres Laptops verbrauchen und ihn dann vollständig aufladen. Wenn Sie am nächsten Tag dasselbe tun, zählt das als ein Ladezyklus, nicht als zwei. In diesem Beispiel kann es mehrere Tage dauern, bis ein Zyklus vollendet ist.</translation>
    </message>
    <message>
        <source>Your battery has a limited amount of %1 charge cycles before their performance is expected to diminish. This value is known as **design cycles**.

Once the cycle count %1 is reached, a replacement battery is recommended to maintain performance.

You can use your battery after it reaches %1 cycle count, but you might notice a reduction in your battery life.</source>
        <translation>Ihr Akku ist für eine begrenzte Zahl von %1 Ladezyklen ausgelegt, bevor seine Leistung voraussichtlich nachlässt. Dieser Wert heißt **vorgesehene Ladezyklen**.

Ist die Zahl von %1 Zyklen erreicht, wird ein Ersatzakku empfohlen, um die Leistung zu erhalten.

Sie können Ihren Akku auch nach %1 Zyklen weiter verwenden, bemerken aber möglicherweise eine kürzere Akkulaufzeit.</translation>
    </message>
    <message>
        <source>Your battery has gone through **%1 charge cycles**, exceeding the **%2 design cycles**.</source>
        <translation>Ihr Akku hat **%1 Ladezyklen** durchlaufen und damit die **%2 vorgesehenen Ladezyklen** überschritten.</translation>
    </message>
    <message>
        <source>Your battery has gone through **%1 charge cycles**, of a total amount of **%2 design cycles**.</source>
        <translation>Ihr Akku hat **%1 Ladezyklen** von insgesamt **%2 vorgesehenen Ladezyklen** durchlaufen.</translation>
    </message>
</context>
<context>
    <name>DBusMenuExporter</name>
    <message>
        <source>Open Pellum</source>
        <translation>Pellum öffnen</translation>
    </message>
</context>
<context>
    <name>HealthStatusView</name>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Wartung empfohlen</translation>
    </message>
    <message>
        <source>You may see any of the following conditions:

**Normal**: The battery is functioning normally.

**Service recommended**: The battery is performing normally, but its ability to hold a charge is less than when it was new. You may want to consider replacing the battery.</source>
        <translation>Sie sehen möglicherweise einen der folgenden Zustände:

**Normal**: Der Akku funktioniert normal.

**Wartung empfohlen**: Der Akku funktioniert normal, kann aber weniger Ladung halten als im Neuzustand. Sie sollten erwägen, den Akku zu ersetzen.</translation>
    </message>
    <message>
        <source>**Service is recommended** for your battery. Contact Apple Inc. or an Apple Inc. Authorized Service Provider.</source>
        <translation>Für Ihren Akku **wird eine Wartung empfohlen**. Wenden Sie sich an Apple Inc. oder einen autorisierten Apple Inc. Service-Partner.</translation>
    </message>
    <message>
        <source>Your battery health is **normal** and it&apos;s working correctly.</source>
        <translation>Der Zustand Ihres Akkus ist **normal** und er funktioniert einwandfrei.</translation>
    </message>
</context>
<context>
    <name>HistoryChartView</name>
    <message>
        <source>nothing at %1</source>
        <translation>nichts um %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 jetzt</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Noch nichts aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>HistorySpanPicker</name>
    <message>
        <source>24 h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Letzte 24 Stunden</translation>
    </message>
    <message>
        <source>7 d</source>
        <translation>7 T</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>30 d</source>
        <translation>30 T</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>the last 24 hours</source>
        <translation>die letzten 24 Stunden</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <translation>die letzten 7 Tage</translation>
    </message>
    <message>
        <source>the last 30 days</source>
        <translation>die letzten 30 Tage</translation>
    </message>
    <message>
        <source>Charge over %1</source>
        <translation>Ladung über %1</translation>
    </message>
    <message>
        <source>Power over %1</source>
        <translation>Leistung über %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1: nothing recorded yet.</source>
        <translation>%1: noch nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 jetzt</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1 um %2, %3</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>; not charging</source>
        <translation>; lädt nicht</translation>
    </message>
    <message>
        <source>; charging %1</source>
        <translation>; lädt %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>; charging %1 times, the last %2</source>
        <translation>; %1-mal geladen, zuletzt %2</translation>
    </message>
    <message>
        <source>%1 on average on battery, at most %2 at %3</source>
        <translation>durchschnittlich %1 im Akkubetrieb, höchstens %2 um %3</translation>
    </message>
    <message>
        <source>up to %1 while charging</source>
        <translation>bis zu %1 beim Laden</translation>
    </message>
    <message>
        <source>Maximum capacity by month</source>
        <translation>Maximale Kapazität nach Monat</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <source>; 1 charge cycle</source>
        <translation>; 1 Ladezyklus</translation>
    </message>
    <message>
        <source>; %1 charge cycles</source>
        <translation>; %1 Ladezyklen</translation>
    </message>
    <message>
        <source>; no record from %1 to %2</source>
        <translation>; keine Aufzeichnung von %1 bis %2</translation>
    </message>
    <message>
        <source>; no record %1 times, the longest from %2 to %3</source>
        <translation>; %1-mal keine Aufzeichnung, am längsten von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No battery history is kept here.</source>
        <translation>Hier wird kein Akkuverlauf gespeichert.</translation>
    </message>
    <message>
        <source>Battery history is off. Turn it on in Settings, General.</source>
        <translation>Der Akkuverlauf ist aus. Schalten Sie ihn unter Einstellungen, Allgemein ein.</translation>
    </message>
</context>
<context>
    <name>IconAccessibleName</name>
    <message>
        <source>Battery, vertical</source>
        <translation>Akku, senkrecht</translation>
    </message>
    <message>
        <source>Battery, horizontal</source>
        <translation>Akku, waagerecht</translation>
    </message>
    <message>
        <source>Battery with bolt, horizontal</source>
        <translation>Akku mit Blitz, waagerecht</translation>
    </message>
    <message>
        <source>Rounded battery, vertical</source>
        <translation>Abgerundeter Akku, senkrecht</translation>
    </message>
    <message>
        <source>Rounded battery, horizontal</source>
        <translation>Abgerundeter Akku, waagerecht</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, horizontal</source>
        <translation>Abgerundeter Akku mit Blitz, waagerecht</translation>
    </message>
    <message>
        <source>Rounded battery, inverted, vertical</source>
        <translation>Abgerundeter Akku, invertiert, senkrecht</translation>
    </message>
    <message>
        <source>Rounded battery, inverted, horizontal</source>
        <translation>Abgerundeter Akku, invertiert, waagerecht</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, inverted, horizontal</source>
        <translation>Abgerundeter Akku mit Blitz, invertiert, waagerecht</translation>
    </message>
    <message>
        <source>Rounded battery, solid, vertical</source>
        <translation>Abgerundeter Akku, gefüllt, senkrecht</translation>
    </message>
    <message>
        <source>Rounded battery, solid, horizontal</source>
        <translation>Abgerundeter Akku, gefüllt, waagerecht</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, solid, horizontal</source>
        <translation>Abgerundeter Akku mit Blitz, gefüllt, waagerecht</translation>
    </message>
    <message>
        <source>Arrow up in a square</source>
        <translation>Pfeil nach oben im Quadrat</translation>
    </message>
    <message>
        <source>Arrow up in a filled square</source>
        <translation>Pfeil nach oben im gefüllten Quadrat</translation>
    </message>
    <message>
        <source>Arrow up in a circle</source>
        <translation>Pfeil nach oben im Kreis</translation>
    </message>
    <message>
        <source>Arrow up in a filled circle</source>
        <translation>Pfeil nach oben im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Block arrow up in a circle</source>
        <translation>Blockpfeil nach oben im Kreis</translation>
    </message>
    <message>
        <source>Block arrow up in a filled circle</source>
        <translation>Blockpfeil nach oben im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Block arrow up</source>
        <translation>Blockpfeil nach oben</translation>
    </message>
    <message>
        <source>Filled block arrow up</source>
        <translation>Gefüllter Blockpfeil nach oben</translation>
    </message>
    <message>
        <source>Triangle up in a circle</source>
        <translation>Dreieck nach oben im Kreis</translation>
    </message>
    <message>
        <source>Triangle up in a filled circle</source>
        <translation>Dreieck nach oben im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Triangle up in a square</source>
        <translation>Dreieck nach oben im Quadrat</translation>
    </message>
    <message>
        <source>Triangle up in a filled square</source>
        <translation>Dreieck nach oben im gefüllten Quadrat</translation>
    </message>
    <message>
        <source>Arrow down in a square</source>
        <translation>Pfeil nach unten im Quadrat</translation>
    </message>
    <message>
        <source>Arrow down in a filled square</source>
        <translation>Pfeil nach unten im gefüllten Quadrat</translation>
    </message>
    <message>
        <source>Arrow down in a circle</source>
        <translation>Pfeil nach unten im Kreis</translation>
    </message>
    <message>
        <source>Arrow down in a filled circle</source>
        <translation>Pfeil nach unten im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Block arrow down in a circle</source>
        <translation>Blockpfeil nach unten im Kreis</translation>
    </message>
    <message>
        <source>Block arrow down in a filled circle</source>
        <translation>Blockpfeil nach unten im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Block arrow down</source>
        <translation>Blockpfeil nach unten</translation>
    </message>
    <message>
        <source>Filled block arrow down</source>
        <translation>Gefüllter Blockpfeil nach unten</translation>
    </message>
    <message>
        <source>Triangle down in a circle</source>
        <translation>Dreieck nach unten im Kreis</translation>
    </message>
    <message>
        <source>Triangle down in a filled circle</source>
        <translation>Dreieck nach unten im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Triangle down in a square</source>
        <translation>Dreieck nach unten im Quadrat</translation>
    </message>
    <message>
        <source>Triangle down in a filled square</source>
        <translation>Dreieck nach unten im gefüllten Quadrat</translation>
    </message>
    <message>
        <source>Arrow up to a line in a circle</source>
        <translation>Pfeil nach oben zu einer Linie im Kreis</translation>
    </message>
    <message>
        <source>Arrow up to a line in a filled circle</source>
        <translation>Pfeil nach oben zu einer Linie im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Arrow up to a line in a square</source>
        <translation>Pfeil nach oben zu einer Linie im Quadrat</translation>
    </message>
    <message>
        <source>Arrow up to a line in a filled square</source>
        <translation>Pfeil nach oben zu einer Linie im gefüllten Quadrat</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Filled bolt</source>
        <translation>Gefüllter Blitz</translation>
    </message>
    <message>
        <source>Bolt in a circle</source>
        <translation>Blitz im Kreis</translation>
    </message>
    <message>
        <source>Bolt in a filled circle</source>
        <translation>Blitz im gefüllten Kreis</translation>
    </message>
    <message>
        <source>Bolt in a square</source>
        <translation>Blitz im Quadrat</translation>
    </message>
    <message>
        <source>Bolt in a filled square</source>
        <translation>Blitz im gefüllten Quadrat</translation>
    </message>
    <message>
        <source>Power outlet, type A</source>
        <translation>Steckdose, Typ A</translation>
    </message>
    <message>
        <source>Filled power outlet, type A</source>
        <translation>Gefüllte Steckdose, Typ A</translation>
    </message>
    <message>
        <source>Power outlet, type C</source>
        <translation>Steckdose, Typ C</translation>
    </message>
    <message>
        <source>Filled power outlet, type C</source>
        <translation>Gefüllte Steckdose, Typ C</translation>
    </message>
    <message>
        <source>Power outlet, type G</source>
        <translation>Steckdose, Typ G</translation>
    </message>
    <message>
        <source>Filled power outlet, type G</source>
        <translation>Gefüllte Steckdose, Typ G</translation>
    </message>
</context>
<context>
    <name>KeepHistoryView</name>
    <message>
        <source>Battery history</source>
        <translation>Akkuverlauf</translation>
    </message>
    <message>
        <source>Keep battery history</source>
        <translation>Akkuverlauf speichern</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf löschen…</translation>
    </message>
    <message>
        <source>The charge and power of the last 30 days and the battery&apos;s health by day, kept on this computer only.</source>
        <translation>Ladung und Leistung der letzten 30 Tage und der Akkuzustand nach Tagen, nur auf diesem Computer gespeichert.</translation>
    </message>
    <message>
        <source>Turn off battery history?</source>
        <translation>Akkuverlauf ausschalten?</translation>
    </message>
    <message>
        <source>The battery history kept so far is deleted, and none is kept from now on.</source>
        <translation>Der bisher gespeicherte Akkuverlauf wird gelöscht, und ab jetzt wird keiner mehr gespeichert.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Clear the battery history?</source>
        <translation>Akkuverlauf löschen?</translation>
    </message>
    <message>
        <source>The charge, power and health recorded so far are deleted. A new history starts at once.</source>
        <translation>Die bisher aufgezeichnete Ladung, Leistung und der Zustand werden gelöscht. Ein neuer Verlauf beginnt sofort.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>LauchAtLoginView</name>
    <message>
        <source>App start</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
</context>
<context>
    <name>LifespanView</name>
    <message>
        <source>Lifespan</source>
        <translation>Lebensdauer</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Verringert</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>All rechargeable batteries are consumables and have a limited lifespan. Knowing how many charge cycles your battery has and how many are left can help you determine when a battery replacement is required.

Your battery is designed to retain up to 80% of its original charge capacity and up to %1 charge cycles.

You may see any of the following conditions:

**Good**: Your battery maximum capacity is equal or above 80%.
        
**Reduced**: Your battery maximum capacity is below 80%.</source>
        <translation>Alle wiederaufladbaren Akkus sind Verbrauchsmaterial und haben eine begrenzte Lebensdauer. Wenn Sie wissen, wie viele Ladezyklen Ihr Akku durchlaufen hat und wie viele ihm bleiben, können Sie besser einschätzen, wann ein Ersatz nötig ist.

Ihr Akku ist dafür ausgelegt, bis zu 80 % seiner ursprünglichen Ladekapazität über bis zu %1 Ladezyklen zu behalten.

Sie sehen möglicherweise einen der folgenden Zustände:

**Gut**: Die maximale Kapazität Ihres Akkus liegt bei 80 % oder darüber.

**Verringert**: Die maximale Kapazität Ihres Akkus liegt unter 80 %.</translation>
    </message>
    <message>
        <source>As your maximum capacity is still %1% and you have done less than %2 charge cycles, the lifespan of your battery is **good**.</source>
        <translation>Da Ihre maximale Kapazität noch %1 % beträgt und Sie weniger als %2 Ladezyklen durchlaufen haben, ist die Lebensdauer Ihres Akkus **gut**.</translation>
    </message>
    <message>
        <source>As you have done less than %2 charge cycles but your maximum capacity is %1% (less than 80%), the lifespan of your battery is **reduced**. You may want to consider replacing the battery.</source>
        <translation>Sie haben zwar weniger als %2 Ladezyklen durchlaufen, aber Ihre maximale Kapazität beträgt %1 % (weniger als 80 %), daher ist die Lebensdauer Ihres Akkus **verringert**. Sie sollten erwägen, den Akku zu ersetzen.</translation>
    </message>
    <message>
        <source>As your maximum capacity is still %1% and you have done more than %2 charge cycles, the lifespan of your battery is still **good**.</source>
        <translation>Da Ihre maximale Kapazität noch %1 % beträgt, obwohl Sie mehr als %2 Ladezyklen durchlaufen haben, ist die Lebensdauer Ihres Akkus noch **gut**.</translation>
    </message>
    <message>
        <source>As your maximum capacity is %1% (less than 80%) and you have done more than %2 charge cycles, the lifespan of your battery is reduced. You may want to consider replacing the battery.</source>
        <translation>Da Ihre maximale Kapazität %1 % beträgt (weniger als 80 %) und Sie mehr als %2 Ladezyklen durchlaufen haben, ist die Lebensdauer Ihres Akkus verringert. Sie sollten erwägen, den Akku zu ersetzen.</translation>
    </message>
</context>
<context>
    <name>LinuxChargeLimitControl</name>
    <message>
        <source>an unknown limit</source>
        <translation>eine unbekannte Grenze</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>keine Grenze</translation>
    </message>
    <message>
        <source>charging from below %1 % up to %2 %</source>
        <translation>das Laden ab unter %1 % bis %2 %</translation>
    </message>
    <message>
        <source>charging up to %1 %</source>
        <translation>das Laden bis %1 %</translation>
    </message>
    <message>
        <source>UPower limits the charge as the system sets it.</source>
        <translation>UPower begrenzt die Ladung so, wie das System es festlegt.</translation>
    </message>
    <message>
        <source>UPower no longer limits the charge.</source>
        <translation>UPower begrenzt die Ladung nicht mehr.</translation>
    </message>
    <message>
        <source>UPower did not change the limit: %1</source>
        <translation>UPower hat die Grenze nicht geändert: %1</translation>
    </message>
    <message>
        <source>Setting the charge limit needs Pellum installed system-wide, with its helper and its polkit policy (a user&apos;s own install cannot register one).</source>
        <translation>Zum Setzen der Ladegrenze muss Pellum systemweit installiert sein, mit seinem Hilfsprogramm und seiner polkit-Richtlinie (eine Installation nur für einen Benutzer kann keine registrieren).</translation>
    </message>
    <message>
        <source>The charge limit helper can be changed by others than root: Pellum will not run it as root.</source>
        <translation>Das Hilfsprogramm für die Ladegrenze kann auch von anderen als root verändert werden: Pellum führt es nicht als root aus.</translation>
    </message>
    <message>
        <source>Setting the charge limit needs pkexec (Debian&apos;s package &quot;pkexec&quot;).</source>
        <translation>Zum Setzen der Ladegrenze wird pkexec benötigt (Debian-Paket „pkexec“).</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>pkexec konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The firmware keeps %1.</source>
        <translation>Die Firmware behält %1.</translation>
    </message>
    <message>
        <source>It rounds %1 % to %2 %.</source>
        <translation>Sie rundet %1 % auf %2 %.</translation>
    </message>
    <message>
        <source>The authorisation was dismissed: the charge limit is as it was.</source>
        <translation>Die Berechtigung wurde abgelehnt: Die Ladegrenze bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Not authorised to change the charge limit.</source>
        <translation>Keine Berechtigung, die Ladegrenze zu ändern.</translation>
    </message>
    <message>
        <source>The battery needs the start below the end.</source>
        <translation>Der Akku braucht den Beginn unter dem Ende.</translation>
    </message>
    <message>
        <source>The battery is no longer there.</source>
        <translation>Der Akku ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>This battery does not offer that charge limit.</source>
        <translation>Dieser Akku bietet diese Ladegrenze nicht.</translation>
    </message>
    <message>
        <source>The firmware refused the limit (%1) and keeps %2.</source>
        <translation>Die Firmware hat die Grenze abgelehnt (%1) und behält %2.</translation>
    </message>
    <message>
        <source>The charge limit could not be written (%1).</source>
        <translation>Die Ladegrenze konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>The charge limit helper failed (status %1).</source>
        <translation>Das Hilfsprogramm für die Ladegrenze ist fehlgeschlagen (Status %1).</translation>
    </message>
</context>
<context>
    <name>MainMenuView</name>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>HEALTH</source>
        <translation>ZUSTAND</translation>
    </message>
    <message>
        <source>POWER ADAPTER</source>
        <translation>NETZTEIL</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>VERLAUF</translation>
    </message>
</context>
<context>
    <name>MaxCapacityView</name>
    <message>
        <source>Max capacity</source>
        <translation>Max. Kapazität</translation>
    </message>
    <message>
        <source>As lithium-ion batteries chemically age, the amount of charge they can hold diminishes, resulting in shorter amounts of time before a device needs to be recharged.

This can be referred to as the battery’s **maximum capacity** — the measure of battery capacity relative to when it was new.</source>
        <translation>Mit der chemischen Alterung von Lithium-Ionen-Akkus nimmt die Ladung ab, die sie aufnehmen können. Dadurch muss ein Gerät früher wieder aufgeladen werden.

Dies wird als **maximale Kapazität** des Akkus bezeichnet – das Maß der Akkukapazität im Vergleich zum Neuzustand.</translation>
    </message>
    <message>
        <source>Your battery has a **%1% maximum capacity**, meaning that it can retain %1% of charge compared to when it was new.</source>
        <translation>Ihr Akku hat eine **maximale Kapazität von %1 %**, das heißt, er kann %1 % der Ladung im Vergleich zum Neuzustand halten.</translation>
    </message>
</context>
<context>
    <name>MenuBarItemProvider</name>
    <message>
        <source>Unknown charge</source>
        <translation>Ladung unbekannt</translation>
    </message>
    <message>
        <source>%1, %2 to empty</source>
        <translation>%1, %2 bis leer</translation>
    </message>
    <message>
        <source>%1, %2 to full</source>
        <translation>%1, %2 bis voll</translation>
    </message>
    <message>
        <source>%1, charged</source>
        <translation>%1, geladen</translation>
    </message>
</context>
<context>
    <name>MoreInfoSummaryView</name>
    <message>
        <source>YOUR BATTERY</source>
        <translation>IHR AKKU</translation>
    </message>
</context>
<context>
    <name>NoteOnHealthView</name>
    <message>
        <source>A note on battery health</source>
        <translation>Ein Hinweis zum Akkuzustand</translation>
    </message>
    <message>
        <source>Pellum FAQ</source>
        <translation>Pellum-FAQ</translation>
    </message>
    <message>
        <source>The data, explanation text and recommendations shown in BATTERY HEALTH section are based</source>
        <translation>Die Daten, Erklärungen und Empfehlungen im Bereich AKKUZUSTAND beruhen</translation>
    </message>
    <message>
        <source>on information exisiting in Apple Inc. official website.

You can find more details in the Frequently Asked Questions section in our web page.</source>
        <translation>auf Informationen der offiziellen Website von Apple Inc.

Weitere Einzelheiten finden Sie im Bereich „Häufige Fragen“ auf unserer Website.</translation>
    </message>
</context>
<context>
    <name>OpenSystemSettingsView</name>
    <message>
        <source>System Settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Open System Settings battery section</source>
        <translation>Energieeinstellungen des Systems öffnen</translation>
    </message>
</context>
<context>
    <name>PellumIconView</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PowerSourceView</name>
    <message>
        <source>Power source</source>
        <translation>Stromquelle</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Netzstrom</translation>
    </message>
</context>
<context>
    <name>PreferenceFileNotice</name>
    <message>
        <source>Pellum cannot start</source>
        <translation>Pellum kann nicht starten</translation>
    </message>
    <message>
        <source>Pellum cannot use its settings file %1: %2.</source>
        <translation>Pellum kann seine Einstellungsdatei %1 nicht verwenden: %2.</translation>
    </message>
    <message>
        <source>Pellum cannot save its settings</source>
        <translation>Pellum kann seine Einstellungen nicht speichern</translation>
    </message>
    <message>
        <source>Pellum cannot use its settings file %1: %2. It started with the default settings and saves them as soon as the file can be written.</source>
        <translation>Pellum kann seine Einstellungsdatei %1 nicht verwenden: %2. Es wurde mit den Standardeinstellungen gestartet und speichert sie, sobald die Datei geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>QuitPopoverView</name>
    <message>
        <source>Do you want quit Pellum?</source>
        <translation>Möchten Sie Pellum beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>SettingsMBIChargedIconsView</name>
    <message>
        <source>Static icons</source>
        <translation>Statische Symbole</translation>
    </message>
    <message>
        <source>Do not change while battery is fully charged</source>
        <translation>Ändern sich nicht, solange der Akku voll ist</translation>
    </message>
</context>
<context>
    <name>SettingsMBIChargingIconsView</name>
    <message>
        <source>Dymanic icons</source>
        <translation>Dynamische Symbole</translation>
    </message>
    <message>
        <source>Level changes according battery charge %</source>
        <translation>Füllstand folgt der Akkuladung in %</translation>
    </message>
    <message>
        <source>Static icons</source>
        <translation>Statische Symbole</translation>
    </message>
    <message>
        <source>Do not change according battery charge %</source>
        <translation>Ändern sich nicht mit der Akkuladung in %</translation>
    </message>
</context>
<context>
    <name>SettingsMBIDischargingIconsView</name>
    <message>
        <source>Dymanic icons</source>
        <translation>Dynamische Symbole</translation>
    </message>
    <message>
        <source>Level changes according battery charge %</source>
        <translation>Füllstand folgt der Akkuladung in %</translation>
    </message>
    <message>
        <source>Static icons</source>
        <translation>Statische Symbole</translation>
    </message>
    <message>
        <source>Do not change according battery charge %</source>
        <translation>Ändern sich nicht mit der Akkuladung in %</translation>
    </message>
</context>
<context>
    <name>SettingsMBISample</name>
    <message>
        <source>Preview 37% and 4:29 to empty</source>
        <translation>Vorschau 37 %, 4:29 bis leer</translation>
    </message>
    <message>
        <source>Preview 78% and 0:52 to full</source>
        <translation>Vorschau 78 %, 0:52 bis voll</translation>
    </message>
    <message>
        <source>Preview 100% fully charged</source>
        <translation>Vorschau 100 %, voll geladen</translation>
    </message>
</context>
<context>
    <name>SettingsMBISectionView</name>
    <message>
        <source>Show icon</source>
        <translation>Symbol zeigen</translation>
    </message>
    <message>
        <source>Show charge %</source>
        <translation>Ladung in % zeigen</translation>
    </message>
    <message>
        <source>Show time to empty</source>
        <translation>Zeit bis leer zeigen</translation>
    </message>
    <message>
        <source>Show time to full</source>
        <translation>Zeit bis voll zeigen</translation>
    </message>
    <message>
        <source>At least one element must be selected</source>
        <translation>Mindestens eines muss gewählt sein</translation>
    </message>
    <message>
        <source>When discharging</source>
        <translation>Beim Entladen</translation>
    </message>
    <message>
        <source>When charging</source>
        <translation>Beim Laden</translation>
    </message>
    <message>
        <source>When fully charged</source>
        <translation>Bei voller Ladung</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is disconnected and battery is discharging.</source>
        <translation>Wählen Sie das Aussehen des Leistensymbols, wenn das Netzteil getrennt ist und der Akku sich entlädt.</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is connected and battery is charging.</source>
        <translation>Wählen Sie das Aussehen des Leistensymbols, wenn das Netzteil angeschlossen ist und der Akku lädt.</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is connected and battery is fully charged.</source>
        <translation>Wählen Sie das Aussehen des Leistensymbols, wenn das Netzteil angeschlossen und der Akku voll geladen ist.</translation>
    </message>
</context>
<context>
    <name>SettingsMBISelectedMockupView</name>
    <message>
        <source>The charge and the time are shown in the tool tip</source>
        <translation>Ladung und Zeit stehen im Tooltip</translation>
    </message>
    <message>
        <source>The charge is shown in the tool tip</source>
        <translation>Die Ladung steht im Tooltip</translation>
    </message>
    <message>
        <source>The time is shown in the tool tip</source>
        <translation>Die Zeit steht im Tooltip</translation>
    </message>
</context>
<context>
    <name>SettingsMenuView</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Menu bar icon</source>
        <translation>Leistensymbol</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit Pellum</source>
        <translation>Pellum beenden</translation>
    </message>
    <message>
        <source>Do you want quit Pellum?</source>
        <translation>Möchten Sie Pellum beenden?</translation>
    </message>
</context>
<context>
    <name>SettingsUpdatesView</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>This build of Pellum does not check for updates: it was built without an update feed and the key that its releases are signed with.</source>
        <translation>Diese Version von Pellum sucht nicht nach Updates: Sie wurde ohne Update-Feed und ohne den Schlüssel gebaut, mit dem ihre Versionen signiert werden.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Pellum Settings</source>
        <translation>Pellum-Einstellungen</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Quit Pellum</source>
        <translation>Pellum beenden</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Pick a theme</source>
        <translation>Schema wählen</translation>
    </message>
</context>
<context>
    <name>TimeToView</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Time to full</source>
        <translation>Zeit bis voll</translation>
    </message>
    <message>
        <source>Time to empty</source>
        <translation>Zeit bis leer</translation>
    </message>
    <message>
        <source>Time available</source>
        <translation>Verfügbare Zeit</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time you can use your laptop approximately if the power adapter is unplugged.</source>
        <translation>Ungefähre Zeit, die Sie Ihren Laptop nutzen können, wenn das Netzteil getrennt wird.</translation>
    </message>
</context>
<context>
    <name>UnknownTextView</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWindow</name>
    <message>
        <source>A new version of Pellum is available!</source>
        <translation>Eine neue Version von Pellum ist verfügbar!</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>Pellum %1 is now available—you have %2. Would you like to install it now?</source>
        <translation>Pellum %1 ist jetzt verfügbar – Sie haben %2. Möchten Sie es jetzt installieren?</translation>
    </message>
    <message>
        <source>Pellum %1 is now available—you have %2. This copy of Pellum was not installed from a Pellum archive, so it cannot update itself: the download page has the new version.</source>
        <translation>Pellum %1 ist jetzt verfügbar – Sie haben %2. Diese Kopie von Pellum wurde nicht aus einem Pellum-Archiv installiert und kann sich daher nicht selbst aktualisieren: Die neue Version finden Sie auf der Downloadseite.</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Versionshinweise:</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>UpdateReadyWindow</name>
    <message>
        <source>Ready to Install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>Pellum %1 has been downloaded and checked. Install it and relaunch Pellum now, or it is installed when you quit Pellum.</source>
        <translation>Pellum %1 wurde geladen und geprüft. Installieren Sie es jetzt und starten Sie Pellum neu, oder es wird beim Beenden von Pellum installiert.</translation>
    </message>
    <message>
        <source>Install on Quit</source>
        <translation>Beim Beenden installieren</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Versionshinweise:</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareupdate</translation>
    </message>
</context>
<context>
    <name>UpdateWindows</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>Pellum %1 is currently the newest version available.</source>
        <translation>Pellum %1 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Downloading update…</source>
        <translation>Update wird geladen…</translation>
    </message>
    <message>
        <source>Installing update…</source>
        <translation>Update wird installiert…</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Updatefehler!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Pellum&apos;s update component is missing or damaged. Reinstall Pellum to receive updates.</source>
        <translation>Die Updatekomponente von Pellum fehlt oder ist beschädigt. Installieren Sie Pellum neu, um Updates zu erhalten.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1).</source>
        <translation>Der Updateserver hat mit einem Fehler geantwortet (HTTP %1).</translation>
    </message>
    <message>
        <source>The update server sent Pellum to an address that is not secure.</source>
        <translation>Der Updateserver hat Pellum an eine unsichere Adresse verwiesen.</translation>
    </message>
    <message>
        <source>The update information is larger than an update feed can be.</source>
        <translation>Die Updateinformationen sind größer, als ein Update-Feed sein kann.</translation>
    </message>
    <message>
        <source>The update is larger than the server announced.</source>
        <translation>Das Update ist größer, als der Server angekündigt hat.</translation>
    </message>
    <message>
        <source>The update could not be downloaded completely.</source>
        <translation>Das Update konnte nicht vollständig geladen werden.</translation>
    </message>
    <message>
        <source>The update could not be saved.</source>
        <translation>Das Update konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The update server stopped answering.</source>
        <translation>Der Updateserver antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Der Updateserver ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Updateinformationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update is not signed by the developers of Pellum.</source>
        <translation>Das Update ist nicht von den Entwicklern von Pellum signiert.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Das Update konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The new version did not start, so the previous version was put back.</source>
        <translation>Die neue Version ist nicht gestartet, daher wurde die vorherige Version wiederhergestellt.</translation>
    </message>
    <message>
        <source>Pellum %1 is available, but it cannot be installed from the address that the update information gives for it.</source>
        <translation>Pellum %1 ist verfügbar, kann aber nicht von der Adresse installiert werden, die die Updateinformationen dafür angeben.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>Pellum cannot open its windows: %1</source>
        <translation>Pellum kann seine Fenster nicht öffnen: %1</translation>
    </message>
</context>
</TS>

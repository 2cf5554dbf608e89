<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AcknowledgementsView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>StatusNotifierItem and Qt</source>
        <translation>StatusNotifierItem et Qt</translation>
    </message>
    <message>
        <source>XDG Autostart</source>
        <translation>XDG Autostart</translation>
    </message>
    <message>
        <source>Pellum Updater and libsodium</source>
        <translation>Programme de mise à jour de Pellum et libsodium</translation>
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
        <translation>Récupération des informations…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
</context>
<context>
    <name>AdapterDataView</name>
    <message>
        <source>Volts &amp; amps</source>
        <translation>Volts et ampères</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>ampères</translation>
    </message>
</context>
<context>
    <name>AdapterManufacturerView</name>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
</context>
<context>
    <name>AdapterNameView</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>AdapterWattsView</name>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>watts</translation>
    </message>
</context>
<context>
    <name>BackgroundPortal</name>
    <message>
        <source>Show the battery in the status area from login</source>
        <translation>Afficher la batterie dans la zone de notification dès la connexion</translation>
    </message>
</context>
<context>
    <name>BatteryStatusText</name>
    <message>
        <source>battery</source>
        <translation>batterie</translation>
    </message>
    <message>
        <source>charged</source>
        <translation>chargée</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>en charge</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>en décharge</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimé</translation>
    </message>
    <message>
        <source>external</source>
        <translation>externe</translation>
    </message>
    <message>
        <source>finishingCharge</source>
        <translation>fin de charge</translation>
    </message>
    <message>
        <source>frozen</source>
        <translation>figé</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>real</source>
        <translation>mesuré</translation>
    </message>
    <message>
        <source>reducedCycles</source>
        <translation>réduite (cycles)</translation>
    </message>
    <message>
        <source>reducedMaxCap</source>
        <translation>réduite (capacité max.)</translation>
    </message>
    <message>
        <source>reducedMaxCapAndCycles</source>
        <translation>réduite (capacité max. et cycles)</translation>
    </message>
    <message>
        <source>service</source>
        <translation>maintenance</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>power unknown</source>
        <translation>puissance inconnue</translation>
    </message>
    <message>
        <source>voltage unknown</source>
        <translation>tension inconnue</translation>
    </message>
    <message>
        <source>current unknown</source>
        <translation>intensité inconnue</translation>
    </message>
    <message>
        <source>name: %1</source>
        <translation>nom : %1</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>nom inconnu</translation>
    </message>
    <message>
        <source>manufacturer: %1</source>
        <translation>fabricant : %1</translation>
    </message>
    <message>
        <source>manufacturer unknown</source>
        <translation>fabricant inconnu</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>non prise en charge</translation>
    </message>
    <message>
        <source> (starts below %1 %)</source>
        <translation> (reprend sous %1 %)</translation>
    </message>
    <message>
        <source>%1, set by UPower</source>
        <translation>%1, fixée par UPower</translation>
    </message>
    <message>
        <source>off (UPower would keep %1)</source>
        <translation>désactivée (UPower garderait %1)</translation>
    </message>
    <message>
        <source>none (charges to 100 %)</source>
        <translation>aucune (charge jusqu’à 100 %)</translation>
    </message>
    <message>
        <source>, charging: %1</source>
        <translation>, charge : %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvée</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>État de charge</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Maximum capacity</source>
        <translation>Capacité maximale</translation>
    </message>
    <message>
        <source>Charge cycles</source>
        <translation>Cycles de charge</translation>
    </message>
    <message>
        <source>%1, design cycles: %2</source>
        <translation>%1, cycles nominaux : %2</translation>
    </message>
    <message>
        <source>Lifespan</source>
        <translation>Durée de vie</translation>
    </message>
    <message>
        <source>Full charge capacity</source>
        <translation>Capacité de charge complète</translation>
    </message>
    <message>
        <source>Charge limit</source>
        <translation>Limite de charge</translation>
    </message>
    <message>
        <source>connected, no details</source>
        <translation>connecté, sans détails</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptateur</translation>
    </message>
    <message>
        <source>Last adapter</source>
        <translation>Dernier adaptateur</translation>
    </message>
    <message>
        <source>none stored</source>
        <translation>aucun enregistré</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>action</source>
        <translation>action</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Alerte</translation>
    </message>
</context>
<context>
    <name>BatteryTileButton</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Open System Settings battery section</source>
        <translation>Ouvrir les réglages d’énergie du système</translation>
    </message>
</context>
<context>
    <name>BatteryWarningMessages</name>
    <message>
        <source>Open Pellum</source>
        <translation>Ouvrir Pellum</translation>
    </message>
    <message>
        <source>Battery critically low</source>
        <translation>Batterie très faible</translation>
    </message>
    <message>
        <source>%1% left, %2:%3 to empty.</source>
        <translation>%1 % restants, vide dans %2:%3.</translation>
    </message>
    <message>
        <source>%1% left.</source>
        <translation>%1 % restants.</translation>
    </message>
    <message>
        <source>Plug in soon to keep working.</source>
        <translation>Branchez bientôt l’adaptateur pour continuer à travailler.</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>The computer will hibernate soon unless it is plugged in.</source>
        <translation>L’ordinateur va bientôt passer en hibernation s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>The computer will sleep soon unless it is plugged in.</source>
        <translation>L’ordinateur va bientôt se mettre en veille s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>The computer will suspend soon unless it is plugged in.</source>
        <translation>L’ordinateur va bientôt se mettre en veille s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>The computer will power off soon unless it is plugged in.</source>
        <translation>L’ordinateur va bientôt s’éteindre s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>Plug in now to keep working.</source>
        <translation>Branchez l’adaptateur maintenant pour continuer à travailler.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The computer will suspend in %1 unless it is plugged in.</source>
        <translation>L’ordinateur se mettra en veille dans %1 s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>The computer will hibernate in %1 unless it is plugged in.</source>
        <translation>L’ordinateur passera en hibernation dans %1 s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>The computer will sleep in %1 unless it is plugged in.</source>
        <translation>L’ordinateur se mettra en veille dans %1 s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>The computer will power off in %1 unless it is plugged in.</source>
        <translation>L’ordinateur s’éteindra dans %1 s’il n’est pas branché.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Battery fully charged</source>
        <translation>Batterie entièrement chargée</translation>
    </message>
    <message>
        <source>Charged to %1%.</source>
        <translation>Chargée à %1 %.</translation>
    </message>
</context>
<context>
    <name>BatteryWarningsView</name>
    <message>
        <source>Suspend</source>
        <translation>Mise en veille</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernation</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Veille hybride</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and suspends the computer when the battery is nearly empty.</source>
        <translation>Tant qu’il fonctionne, le service d’énergie du système fixe les niveaux et met l’ordinateur en veille quand la batterie est presque vide.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and hibernates the computer when the battery is nearly empty.</source>
        <translation>Tant qu’il fonctionne, le service d’énergie du système fixe les niveaux et met l’ordinateur en hibernation quand la batterie est presque vide.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and puts the computer to sleep when the battery is nearly empty.</source>
        <translation>Tant qu’il fonctionne, le service d’énergie du système fixe les niveaux et met l’ordinateur en veille hybride quand la batterie est presque vide.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and powers the computer off when the battery is nearly empty.</source>
        <translation>Tant qu’il fonctionne, le service d’énergie du système fixe les niveaux et éteint l’ordinateur quand la batterie est presque vide.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and what happens when the battery is nearly empty.</source>
        <translation>Tant qu’il fonctionne, le service d’énergie du système fixe les niveaux et ce qui se passe quand la batterie est presque vide.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Notify when the battery is low</source>
        <translation>Prévenir quand la batterie est faible</translation>
    </message>
    <message>
        <source>Your desktop already warns when the battery is low.</source>
        <translation>Votre bureau prévient déjà quand la batterie est faible.</translation>
    </message>
    <message>
        <source>Low level</source>
        <translation>Niveau faible</translation>
    </message>
    <message>
        <source>Critical level</source>
        <translation>Niveau critique</translation>
    </message>
    <message>
        <source>When critically low</source>
        <translation>Si très faible</translation>
    </message>
    <message>
        <source>Notify when the battery is fully charged</source>
        <translation>Prévenir quand la batterie est pleine</translation>
    </message>
</context>
<context>
    <name>CapacityOverTimeView</name>
    <message>
        <source>Capacity over time</source>
        <translation>Capacité dans le temps</translation>
    </message>
    <message>
        <source>CAPACITY OVER TIME</source>
        <translation>CAPACITÉ DANS LE TEMPS</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>More info about %1</source>
        <translation>Plus d’informations sur %1</translation>
    </message>
</context>
<context>
    <name>ChargeLimitView</name>
    <message>
        <source>Charge limit</source>
        <translation>Limite de charge</translation>
    </message>
    <message>
        <source>Limit charging</source>
        <translation>Limiter la charge</translation>
    </message>
    <message>
        <source>Stop charging at</source>
        <translation>Arrêter la charge à</translation>
    </message>
    <message>
        <source>Start again only below</source>
        <translation>Reprendre seulement sous</translation>
    </message>
    <message>
        <source>Charge to 100 % once</source>
        <translation>Charger une fois à 100 %</translation>
    </message>
    <message>
        <source>Apply again</source>
        <translation>Appliquer à nouveau</translation>
    </message>
    <message>
        <source>Now: charging stops at %1 % and starts again below %2 %.</source>
        <translation>Actuellement : la charge s’arrête à %1 % et reprend sous %2 %.</translation>
    </message>
    <message>
        <source>Now: charging stops at %1 %.</source>
        <translation>Actuellement : la charge s’arrête à %1 %.</translation>
    </message>
    <message>
        <source>Now: the battery charges to 100 %.</source>
        <translation>Actuellement : la batterie se charge jusqu’à 100 %.</translation>
    </message>
    <message>
        <source>The battery&apos;s charging is set to &quot;%1&quot;.</source>
        <translation>La charge de la batterie est réglée sur « %1 ».</translation>
    </message>
    <message>
        <source>This battery does not offer a charge limit.</source>
        <translation>Cette batterie n’offre pas de limite de charge.</translation>
    </message>
    <message>
        <source>The firmware forgot the charge limit of %1 % when the computer started.</source>
        <translation>Le micrologiciel a oublié la limite de charge de %1 % au démarrage de l’ordinateur.</translation>
    </message>
    <message>
        <source>Charging to 100 % once: the limit returns when the battery is full.</source>
        <translation>Charge unique à 100 % : la limite revient quand la batterie est pleine.</translation>
    </message>
    <message>
        <source>UPower sets the levels from the system&apos;s hardware database: charging stops at %1 % and starts again below %2 %.</source>
        <translation>UPower fixe les niveaux d’après la base de données matérielle du système : la charge s’arrête à %1 % et reprend sous %2 %.</translation>
    </message>
    <message>
        <source>UPower sets the levels from the system&apos;s hardware database.</source>
        <translation>UPower fixe les niveaux d’après la base de données matérielle du système.</translation>
    </message>
    <message>
        <source>Waiting for the system to authorise the change…</source>
        <translation>En attente de l’autorisation du système…</translation>
    </message>
</context>
<context>
    <name>ChargeNowView</name>
    <message>
        <source>Charge now</source>
        <translation>Charge actuelle</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Automatically download updates</source>
        <translation>Télécharger automatiquement les mises à jour</translation>
    </message>
</context>
<context>
    <name>ChooseIconButtonView</name>
    <message>
        <source>Choose icon when discharging</source>
        <translation>Choisir l’icône en décharge</translation>
    </message>
    <message>
        <source>Choose icon when charging</source>
        <translation>Choisir l’icône en charge</translation>
    </message>
    <message>
        <source>Choose icon when fully charged</source>
        <translation>Choisir l’icône une fois chargée</translation>
    </message>
</context>
<context>
    <name>ContactUsView</name>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Do you have any problem or question? Send us an email.</source>
        <translation>Un problème ou une question ? Écrivez-nous un e-mail.</translation>
    </message>
</context>
<context>
    <name>CopyrightView</name>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Publié sous licence MIT.</translation>
    </message>
</context>
<context>
    <name>CreditsAndAckView</name>
    <message>
        <source>Credits &amp; Acknowledgements</source>
        <translation>Crédits et remerciements</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Updates: Pellum&apos;s updater, with libsodium by Frank Denis</source>
        <translation>Mises à jour : le programme de mise à jour de Pellum, avec libsodium de Frank Denis</translation>
    </message>
    <message>
        <source>Status item: StatusNotifierItem and dbusmenu by KDE and Canonical, Qt by The Qt Company</source>
        <translation>Icône d’état : StatusNotifierItem et dbusmenu par KDE et Canonical, Qt par The Qt Company</translation>
    </message>
    <message>
        <source>Launch at login: XDG Autostart by freedesktop.org</source>
        <translation>Lancement à la connexion : XDG Autostart par freedesktop.org</translation>
    </message>
</context>
<context>
    <name>CurrentlyView</name>
    <message>
        <source>Battery is</source>
        <translation>La batterie est</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>En décharge</translation>
    </message>
    <message>
        <source>Not charging (limit %1 %)</source>
        <translation>Pas en charge (limite %1 %)</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Finishing charge</source>
        <translation>Fin de charge</translation>
    </message>
</context>
<context>
    <name>CyclesView</name>
    <message>
        <source>Charge cycles</source>
        <translation>Cycles de charge</translation>
    </message>
    <message>
        <source>When you use your laptop, its battery goes through **charge cycles**. A charge cycle happens when you use all of the battery’s power—but that doesn’t necessarily mean in a single charge.

For example, you could use half of your laptop&apos;s charge in one day, and then recharge it fully. If you did the same thing the next day, it would count as one charge cycle, not two. In this example, it might take several days to complete a cycle.</source>
        <translation>Lorsque vous utilisez votre ordinateur portable, sa batterie effectue des **cycles de charge**. Un cycle de charge est accompli lorsque vous avez utilisé toute l’énergie de la batterie, mais pas forcément en une seule charge.

Par exemple, vous pouvez utiliser la moitié de la charge de votre ordinateur en une journée, puis le recharger complètement. Si vous faites de même le lendemain, cela compte pour un cycle de charge, et non deux. Dans cet exemple, il peut falloir plusieurs jours pour accomplir un cycle.</translation>
    </message>
    <message>
        <source>Your battery has a limited amount of %1 charge cycles before their performance is expected to diminish. This value is known as **design cycles**.

Once the cycle count %1 is reached, a replacement battery is recommended to maintain performance.

You can use your battery after it reaches %1 cycle count, but you might notice a reduction in your battery life.</source>
        <translation>Votre batterie est prévue pour un nombre limité de %1 cycles de charge avant que ses performances ne diminuent. Cette valeur s’appelle les **cycles nominaux**.

Une fois les %1 cycles atteints, le remplacement de la batterie est recommandé pour conserver les performances.

Vous pouvez utiliser votre batterie au-delà de %1 cycles, mais vous remarquerez peut-être une autonomie réduite.</translation>
    </message>
    <message>
        <source>Your battery has gone through **%1 charge cycles**, exceeding the **%2 design cycles**.</source>
        <translation>Votre batterie a effectué **%1 cycles de charge**, au-delà des **%2 cycles nominaux**.</translation>
    </message>
    <message>
        <source>Your battery has gone through **%1 charge cycles**, of a total amount of **%2 design cycles**.</source>
        <translation>Votre batterie a effectué **%1 cycles de charge** sur un total de **%2 cycles nominaux**.</translation>
    </message>
</context>
<context>
    <name>DBusMenuExporter</name>
    <message>
        <source>Open Pellum</source>
        <translation>Ouvrir Pellum</translation>
    </message>
</context>
<context>
    <name>HealthStatusView</name>
    <message>
        <source>Health</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Réparation conseillée</translation>
    </message>
    <message>
        <source>You may see any of the following conditions:

**Normal**: The battery is functioning normally.

**Service recommended**: The battery is performing normally, but its ability to hold a charge is less than when it was new. You may want to consider replacing the battery.</source>
        <translation>Vous pouvez voir l’un des états suivants :

**Normal** : la batterie fonctionne normalement.

**Réparation conseillée** : la batterie fonctionne normalement, mais elle retient moins de charge que lorsqu’elle était neuve. Vous pouvez envisager de la remplacer.</translation>
    </message>
    <message>
        <source>**Service is recommended** for your battery. Contact Apple Inc. or an Apple Inc. Authorized Service Provider.</source>
        <translation>**Une réparation est conseillée** pour votre batterie. Contactez Apple Inc. ou un centre de services agréé Apple Inc.</translation>
    </message>
    <message>
        <source>Your battery health is **normal** and it&apos;s working correctly.</source>
        <translation>L’état de votre batterie est **normal** et elle fonctionne correctement.</translation>
    </message>
</context>
<context>
    <name>HistoryChartView</name>
    <message>
        <source>nothing at %1</source>
        <translation>rien à %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 maintenant</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Rien d’enregistré pour l’instant</translation>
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
        <translation>Dernières 24 heures</translation>
    </message>
    <message>
        <source>7 d</source>
        <translation>7 j</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>30 d</source>
        <translation>30 j</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>the last 24 hours</source>
        <translation>les dernières 24 heures</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <translation>les 7 derniers jours</translation>
    </message>
    <message>
        <source>the last 30 days</source>
        <translation>les 30 derniers jours</translation>
    </message>
    <message>
        <source>Charge over %1</source>
        <translation>Charge sur %1</translation>
    </message>
    <message>
        <source>Power over %1</source>
        <translation>Puissance sur %1</translation>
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
        <translation>%1 : rien d’enregistré pour l’instant.</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 maintenant</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1 à %2, %3</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>depuis %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>; not charging</source>
        <translation>; pas de charge</translation>
    </message>
    <message>
        <source>; charging %1</source>
        <translation>; en charge %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>; charging %1 times, the last %2</source>
        <translation>; chargée %1 fois, la dernière %2</translation>
    </message>
    <message>
        <source>%1 on average on battery, at most %2 at %3</source>
        <translation>%1 en moyenne sur batterie, au plus %2 à %3</translation>
    </message>
    <message>
        <source>up to %1 while charging</source>
        <translation>jusqu’à %1 en charge</translation>
    </message>
    <message>
        <source>Maximum capacity by month</source>
        <translation>Capacité maximale par mois</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>; 1 charge cycle</source>
        <translation>; 1 cycle de charge</translation>
    </message>
    <message>
        <source>; %1 charge cycles</source>
        <translation>; %1 cycles de charge</translation>
    </message>
    <message>
        <source>; no record from %1 to %2</source>
        <translation>; aucun relevé de %1 à %2</translation>
    </message>
    <message>
        <source>; no record %1 times, the longest from %2 to %3</source>
        <translation>; aucun relevé %1 fois, le plus long de %2 à %3</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No battery history is kept here.</source>
        <translation>Aucun historique de la batterie n’est conservé ici.</translation>
    </message>
    <message>
        <source>Battery history is off. Turn it on in Settings, General.</source>
        <translation>L’historique de la batterie est désactivé. Activez-le dans Réglages, Général.</translation>
    </message>
</context>
<context>
    <name>IconAccessibleName</name>
    <message>
        <source>Battery, vertical</source>
        <translation>Batterie, verticale</translation>
    </message>
    <message>
        <source>Battery, horizontal</source>
        <translation>Batterie, horizontale</translation>
    </message>
    <message>
        <source>Battery with bolt, horizontal</source>
        <translation>Batterie avec éclair, horizontale</translation>
    </message>
    <message>
        <source>Rounded battery, vertical</source>
        <translation>Batterie arrondie, verticale</translation>
    </message>
    <message>
        <source>Rounded battery, horizontal</source>
        <translation>Batterie arrondie, horizontale</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, horizontal</source>
        <translation>Batterie arrondie avec éclair, horizontale</translation>
    </message>
    <message>
        <source>Rounded battery, inverted, vertical</source>
        <translation>Batterie arrondie, inversée, verticale</translation>
    </message>
    <message>
        <source>Rounded battery, inverted, horizontal</source>
        <translation>Batterie arrondie, inversée, horizontale</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, inverted, horizontal</source>
        <translation>Batterie arrondie avec éclair, inversée, horizontale</translation>
    </message>
    <message>
        <source>Rounded battery, solid, vertical</source>
        <translation>Batterie arrondie, pleine, verticale</translation>
    </message>
    <message>
        <source>Rounded battery, solid, horizontal</source>
        <translation>Batterie arrondie, pleine, horizontale</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, solid, horizontal</source>
        <translation>Batterie arrondie avec éclair, pleine, horizontale</translation>
    </message>
    <message>
        <source>Arrow up in a square</source>
        <translation>Flèche vers le haut dans un carré</translation>
    </message>
    <message>
        <source>Arrow up in a filled square</source>
        <translation>Flèche vers le haut dans un carré plein</translation>
    </message>
    <message>
        <source>Arrow up in a circle</source>
        <translation>Flèche vers le haut dans un cercle</translation>
    </message>
    <message>
        <source>Arrow up in a filled circle</source>
        <translation>Flèche vers le haut dans un cercle plein</translation>
    </message>
    <message>
        <source>Block arrow up in a circle</source>
        <translation>Flèche pleine vers le haut dans un cercle</translation>
    </message>
    <message>
        <source>Block arrow up in a filled circle</source>
        <translation>Flèche pleine vers le haut dans un cercle plein</translation>
    </message>
    <message>
        <source>Block arrow up</source>
        <translation>Flèche pleine vers le haut</translation>
    </message>
    <message>
        <source>Filled block arrow up</source>
        <translation>Flèche pleine remplie vers le haut</translation>
    </message>
    <message>
        <source>Triangle up in a circle</source>
        <translation>Triangle vers le haut dans un cercle</translation>
    </message>
    <message>
        <source>Triangle up in a filled circle</source>
        <translation>Triangle vers le haut dans un cercle plein</translation>
    </message>
    <message>
        <source>Triangle up in a square</source>
        <translation>Triangle vers le haut dans un carré</translation>
    </message>
    <message>
        <source>Triangle up in a filled square</source>
        <translation>Triangle vers le haut dans un carré plein</translation>
    </message>
    <message>
        <source>Arrow down in a square</source>
        <translation>Flèche vers le bas dans un carré</translation>
    </message>
    <message>
        <source>Arrow down in a filled square</source>
        <translation>Flèche vers le bas dans un carré plein</translation>
    </message>
    <message>
        <source>Arrow down in a circle</source>
        <translation>Flèche vers le bas dans un cercle</translation>
    </message>
    <message>
        <source>Arrow down in a filled circle</source>
        <translation>Flèche vers le bas dans un cercle plein</translation>
    </message>
    <message>
        <source>Block arrow down in a circle</source>
        <translation>Flèche pleine vers le bas dans un cercle</translation>
    </message>
    <message>
        <source>Block arrow down in a filled circle</source>
        <translation>Flèche pleine vers le bas dans un cercle plein</translation>
    </message>
    <message>
        <source>Block arrow down</source>
        <translation>Flèche pleine vers le bas</translation>
    </message>
    <message>
        <source>Filled block arrow down</source>
        <translation>Flèche pleine remplie vers le bas</translation>
    </message>
    <message>
        <source>Triangle down in a circle</source>
        <translation>Triangle vers le bas dans un cercle</translation>
    </message>
    <message>
        <source>Triangle down in a filled circle</source>
        <translation>Triangle vers le bas dans un cercle plein</translation>
    </message>
    <message>
        <source>Triangle down in a square</source>
        <translation>Triangle vers le bas dans un carré</translation>
    </message>
    <message>
        <source>Triangle down in a filled square</source>
        <translation>Triangle vers le bas dans un carré plein</translation>
    </message>
    <message>
        <source>Arrow up to a line in a circle</source>
        <translation>Flèche vers le haut jusqu’à une ligne dans un cercle</translation>
    </message>
    <message>
        <source>Arrow up to a line in a filled circle</source>
        <translation>Flèche vers le haut jusqu’à une ligne dans un cercle plein</translation>
    </message>
    <message>
        <source>Arrow up to a line in a square</source>
        <translation>Flèche vers le haut jusqu’à une ligne dans un carré</translation>
    </message>
    <message>
        <source>Arrow up to a line in a filled square</source>
        <translation>Flèche vers le haut jusqu’à une ligne dans un carré plein</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Filled bolt</source>
        <translation>Éclair plein</translation>
    </message>
    <message>
        <source>Bolt in a circle</source>
        <translation>Éclair dans un cercle</translation>
    </message>
    <message>
        <source>Bolt in a filled circle</source>
        <translation>Éclair dans un cercle plein</translation>
    </message>
    <message>
        <source>Bolt in a square</source>
        <translation>Éclair dans un carré</translation>
    </message>
    <message>
        <source>Bolt in a filled square</source>
        <translation>Éclair dans un carré plein</translation>
    </message>
    <message>
        <source>Power outlet, type A</source>
        <translation>Prise électrique, type A</translation>
    </message>
    <message>
        <source>Filled power outlet, type A</source>
        <translation>Prise électrique pleine, type A</translation>
    </message>
    <message>
        <source>Power outlet, type C</source>
        <translation>Prise électrique, type C</translation>
    </message>
    <message>
        <source>Filled power outlet, type C</source>
        <translation>Prise électrique pleine, type C</translation>
    </message>
    <message>
        <source>Power outlet, type G</source>
        <translation>Prise électrique, type G</translation>
    </message>
    <message>
        <source>Filled power outlet, type G</source>
        <translation>Prise électrique pleine, type G</translation>
    </message>
</context>
<context>
    <name>KeepHistoryView</name>
    <message>
        <source>Battery history</source>
        <translation>Historique de la batterie</translation>
    </message>
    <message>
        <source>Keep battery history</source>
        <translation>Conserver l’historique</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>The charge and power of the last 30 days and the battery&apos;s health by day, kept on this computer only.</source>
        <translation>La charge et la puissance des 30 derniers jours et la santé de la batterie jour par jour, conservées sur cet ordinateur uniquement.</translation>
    </message>
    <message>
        <source>Turn off battery history?</source>
        <translation>Désactiver l’historique de la batterie ?</translation>
    </message>
    <message>
        <source>The battery history kept so far is deleted, and none is kept from now on.</source>
        <translation>L’historique conservé jusqu’ici est supprimé, et plus aucun n’est conservé désormais.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Clear the battery history?</source>
        <translation>Effacer l’historique de la batterie ?</translation>
    </message>
    <message>
        <source>The charge, power and health recorded so far are deleted. A new history starts at once.</source>
        <translation>La charge, la puissance et la santé enregistrées jusqu’ici sont supprimées. Un nouvel historique commence aussitôt.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>LauchAtLoginView</name>
    <message>
        <source>App start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
</context>
<context>
    <name>LifespanView</name>
    <message>
        <source>Lifespan</source>
        <translation>Durée de vie</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Réduite</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>All rechargeable batteries are consumables and have a limited lifespan. Knowing how many charge cycles your battery has and how many are left can help you determine when a battery replacement is required.

Your battery is designed to retain up to 80% of its original charge capacity and up to %1 charge cycles.

You may see any of the following conditions:

**Good**: Your battery maximum capacity is equal or above 80%.
        
**Reduced**: Your battery maximum capacity is below 80%.</source>
        <translation>Toutes les batteries rechargeables sont des consommables et ont une durée de vie limitée. Savoir combien de cycles de charge votre batterie a effectués et combien il lui en reste vous aide à savoir quand la remplacer.

Votre batterie est conçue pour conserver jusqu’à 80 % de sa capacité de charge d’origine pendant jusqu’à %1 cycles de charge.

Vous pouvez voir l’un des états suivants :

**Bonne** : la capacité maximale de votre batterie est égale ou supérieure à 80 %.

**Réduite** : la capacité maximale de votre batterie est inférieure à 80 %.</translation>
    </message>
    <message>
        <source>As your maximum capacity is still %1% and you have done less than %2 charge cycles, the lifespan of your battery is **good**.</source>
        <translation>Comme votre capacité maximale est encore de %1 % et que vous avez effectué moins de %2 cycles de charge, la durée de vie de votre batterie est **bonne**.</translation>
    </message>
    <message>
        <source>As you have done less than %2 charge cycles but your maximum capacity is %1% (less than 80%), the lifespan of your battery is **reduced**. You may want to consider replacing the battery.</source>
        <translation>Vous avez effectué moins de %2 cycles de charge, mais votre capacité maximale est de %1 % (moins de 80 %) : la durée de vie de votre batterie est **réduite**. Vous pouvez envisager de la remplacer.</translation>
    </message>
    <message>
        <source>As your maximum capacity is still %1% and you have done more than %2 charge cycles, the lifespan of your battery is still **good**.</source>
        <translation>Comme votre capacité maximale est encore de %1 % alors que vous avez effectué plus de %2 cycles de charge, la durée de vie de votre batterie est encore **bonne**.</translation>
    </message>
    <message>
        <source>As your maximum capacity is %1% (less than 80%) and you have done more than %2 charge cycles, the lifespan of your battery is reduced. You may want to consider replacing the battery.</source>
        <translation>Comme votre capacité maximale est de %1 % (moins de 80 %) et que vous avez effectué plus de %2 cycles de charge, la durée de vie de votre batterie est réduite. Vous pouvez envisager de la remplacer.</translation>
    </message>
</context>
<context>
    <name>LinuxChargeLimitControl</name>
    <message>
        <source>an unknown limit</source>
        <translation>une limite inconnue</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>aucune limite</translation>
    </message>
    <message>
        <source>charging from below %1 % up to %2 %</source>
        <translation>une charge de moins de %1 % jusqu’à %2 %</translation>
    </message>
    <message>
        <source>charging up to %1 %</source>
        <translation>une charge jusqu’à %1 %</translation>
    </message>
    <message>
        <source>UPower limits the charge as the system sets it.</source>
        <translation>UPower limite la charge comme le système la fixe.</translation>
    </message>
    <message>
        <source>UPower no longer limits the charge.</source>
        <translation>UPower ne limite plus la charge.</translation>
    </message>
    <message>
        <source>UPower did not change the limit: %1</source>
        <translation>UPower n’a pas modifié la limite : %1</translation>
    </message>
    <message>
        <source>Setting the charge limit needs Pellum installed system-wide, with its helper and its polkit policy (a user&apos;s own install cannot register one).</source>
        <translation>Pour fixer la limite de charge, Pellum doit être installé pour tout le système, avec son programme d’aide et sa règle polkit (une installation propre à un utilisateur ne peut pas en enregistrer).</translation>
    </message>
    <message>
        <source>The charge limit helper can be changed by others than root: Pellum will not run it as root.</source>
        <translation>Le programme d’aide de la limite de charge peut être modifié par d’autres que root : Pellum ne l’exécutera pas en tant que root.</translation>
    </message>
    <message>
        <source>Setting the charge limit needs pkexec (Debian&apos;s package &quot;pkexec&quot;).</source>
        <translation>Pour fixer la limite de charge, pkexec est nécessaire (paquet Debian « pkexec »).</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>pkexec n’a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>The firmware keeps %1.</source>
        <translation>Le micrologiciel conserve %1.</translation>
    </message>
    <message>
        <source>It rounds %1 % to %2 %.</source>
        <translation>Il arrondit %1 % à %2 %.</translation>
    </message>
    <message>
        <source>The authorisation was dismissed: the charge limit is as it was.</source>
        <translation>L’autorisation a été refusée : la limite de charge reste inchangée.</translation>
    </message>
    <message>
        <source>Not authorised to change the charge limit.</source>
        <translation>Pas d’autorisation pour modifier la limite de charge.</translation>
    </message>
    <message>
        <source>The battery needs the start below the end.</source>
        <translation>La batterie demande un début inférieur à la fin.</translation>
    </message>
    <message>
        <source>The battery is no longer there.</source>
        <translation>La batterie n’est plus là.</translation>
    </message>
    <message>
        <source>This battery does not offer that charge limit.</source>
        <translation>Cette batterie n’offre pas cette limite de charge.</translation>
    </message>
    <message>
        <source>The firmware refused the limit (%1) and keeps %2.</source>
        <translation>Le micrologiciel a refusé la limite (%1) et conserve %2.</translation>
    </message>
    <message>
        <source>The charge limit could not be written (%1).</source>
        <translation>La limite de charge n’a pas pu être écrite (%1).</translation>
    </message>
    <message>
        <source>The charge limit helper failed (status %1).</source>
        <translation>Le programme d’aide de la limite de charge a échoué (état %1).</translation>
    </message>
</context>
<context>
    <name>MainMenuView</name>
    <message>
        <source>STATUS</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>HEALTH</source>
        <translation>SANTÉ</translation>
    </message>
    <message>
        <source>POWER ADAPTER</source>
        <translation>ADAPTATEUR</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIQUE</translation>
    </message>
</context>
<context>
    <name>MaxCapacityView</name>
    <message>
        <source>Max capacity</source>
        <translation>Capacité max.</translation>
    </message>
    <message>
        <source>As lithium-ion batteries chemically age, the amount of charge they can hold diminishes, resulting in shorter amounts of time before a device needs to be recharged.

This can be referred to as the battery’s **maximum capacity** — the measure of battery capacity relative to when it was new.</source>
        <translation>À mesure que les batteries lithium-ion vieillissent chimiquement, la quantité de charge qu’elles peuvent contenir diminue, et l’appareil doit être rechargé plus tôt.

C’est ce qu’on appelle la **capacité maximale** de la batterie : la mesure de sa capacité par rapport à son état neuf.</translation>
    </message>
    <message>
        <source>Your battery has a **%1% maximum capacity**, meaning that it can retain %1% of charge compared to when it was new.</source>
        <translation>Votre batterie a une **capacité maximale de %1 %** : elle peut conserver %1 % de la charge par rapport à son état neuf.</translation>
    </message>
</context>
<context>
    <name>MenuBarItemProvider</name>
    <message>
        <source>Unknown charge</source>
        <translation>Charge inconnue</translation>
    </message>
    <message>
        <source>%1, %2 to empty</source>
        <translation>%1, vide dans %2</translation>
    </message>
    <message>
        <source>%1, %2 to full</source>
        <translation>%1, pleine dans %2</translation>
    </message>
    <message>
        <source>%1, charged</source>
        <translation>%1, chargée</translation>
    </message>
</context>
<context>
    <name>MoreInfoSummaryView</name>
    <message>
        <source>YOUR BATTERY</source>
        <translation>VOTRE BATTERIE</translation>
    </message>
</context>
<context>
    <name>NoteOnHealthView</name>
    <message>
        <source>A note on battery health</source>
        <translation>À propos de la santé de la batterie</translation>
    </message>
    <message>
        <source>Pellum FAQ</source>
        <translation>FAQ de Pellum</translation>
    </message>
    <message>
        <source>The data, explanation text and recommendations shown in BATTERY HEALTH section are based</source>
        <translation>Les données, explications et recommandations de la section SANTÉ DE LA BATTERIE reposent</translation>
    </message>
    <message>
        <source>on information exisiting in Apple Inc. official website.

You can find more details in the Frequently Asked Questions section in our web page.</source>
        <translation>sur des informations du site officiel d’Apple Inc.

Vous trouverez plus de détails dans la foire aux questions de notre site web.</translation>
    </message>
</context>
<context>
    <name>OpenSystemSettingsView</name>
    <message>
        <source>System Settings</source>
        <translation>Réglages du système</translation>
    </message>
    <message>
        <source>Open System Settings battery section</source>
        <translation>Ouvrir les réglages d’énergie du système</translation>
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
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Secteur</translation>
    </message>
</context>
<context>
    <name>PreferenceFileNotice</name>
    <message>
        <source>Pellum cannot start</source>
        <translation>Pellum ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Pellum cannot use its settings file %1: %2.</source>
        <translation>Pellum ne peut pas utiliser son fichier de réglages %1 : %2.</translation>
    </message>
    <message>
        <source>Pellum cannot save its settings</source>
        <translation>Pellum ne peut pas enregistrer ses réglages</translation>
    </message>
    <message>
        <source>Pellum cannot use its settings file %1: %2. It started with the default settings and saves them as soon as the file can be written.</source>
        <translation>Pellum ne peut pas utiliser son fichier de réglages %1 : %2. Il a démarré avec les réglages par défaut et les enregistrera dès que le fichier pourra être écrit.</translation>
    </message>
</context>
<context>
    <name>QuitPopoverView</name>
    <message>
        <source>Do you want quit Pellum?</source>
        <translation>Voulez-vous quitter Pellum ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
</context>
<context>
    <name>SettingsMBIChargedIconsView</name>
    <message>
        <source>Static icons</source>
        <translation>Icônes statiques</translation>
    </message>
    <message>
        <source>Do not change while battery is fully charged</source>
        <translation>Ne changent pas tant que la batterie est pleine</translation>
    </message>
</context>
<context>
    <name>SettingsMBIChargingIconsView</name>
    <message>
        <source>Dymanic icons</source>
        <translation>Icônes dynamiques</translation>
    </message>
    <message>
        <source>Level changes according battery charge %</source>
        <translation>Le niveau suit la charge de la batterie en %</translation>
    </message>
    <message>
        <source>Static icons</source>
        <translation>Icônes statiques</translation>
    </message>
    <message>
        <source>Do not change according battery charge %</source>
        <translation>Ne changent pas selon la charge en %</translation>
    </message>
</context>
<context>
    <name>SettingsMBIDischargingIconsView</name>
    <message>
        <source>Dymanic icons</source>
        <translation>Icônes dynamiques</translation>
    </message>
    <message>
        <source>Level changes according battery charge %</source>
        <translation>Le niveau suit la charge de la batterie en %</translation>
    </message>
    <message>
        <source>Static icons</source>
        <translation>Icônes statiques</translation>
    </message>
    <message>
        <source>Do not change according battery charge %</source>
        <translation>Ne changent pas selon la charge en %</translation>
    </message>
</context>
<context>
    <name>SettingsMBISample</name>
    <message>
        <source>Preview 37% and 4:29 to empty</source>
        <translation>Aperçu 37 %, vide dans 4:29</translation>
    </message>
    <message>
        <source>Preview 78% and 0:52 to full</source>
        <translation>Aperçu 78 %, pleine dans 0:52</translation>
    </message>
    <message>
        <source>Preview 100% fully charged</source>
        <translation>Aperçu 100 %, chargée</translation>
    </message>
</context>
<context>
    <name>SettingsMBISectionView</name>
    <message>
        <source>Show icon</source>
        <translation>Afficher l’icône</translation>
    </message>
    <message>
        <source>Show charge %</source>
        <translation>Afficher la charge en %</translation>
    </message>
    <message>
        <source>Show time to empty</source>
        <translation>Afficher l’autonomie</translation>
    </message>
    <message>
        <source>Show time to full</source>
        <translation>Afficher le temps de charge</translation>
    </message>
    <message>
        <source>At least one element must be selected</source>
        <translation>Choisissez au moins un élément</translation>
    </message>
    <message>
        <source>When discharging</source>
        <translation>En décharge</translation>
    </message>
    <message>
        <source>When charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>When fully charged</source>
        <translation>Une fois chargée</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is disconnected and battery is discharging.</source>
        <translation>Choisissez l’apparence de l’icône de la barre lorsque l’adaptateur est débranché et que la batterie se décharge.</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is connected and battery is charging.</source>
        <translation>Choisissez l’apparence de l’icône de la barre lorsque l’adaptateur est branché et que la batterie se charge.</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is connected and battery is fully charged.</source>
        <translation>Choisissez l’apparence de l’icône de la barre lorsque l’adaptateur est branché et que la batterie est pleine.</translation>
    </message>
</context>
<context>
    <name>SettingsMBISelectedMockupView</name>
    <message>
        <source>The charge and the time are shown in the tool tip</source>
        <translation>La charge et le temps s’affichent dans l’infobulle</translation>
    </message>
    <message>
        <source>The charge is shown in the tool tip</source>
        <translation>La charge s’affiche dans l’infobulle</translation>
    </message>
    <message>
        <source>The time is shown in the tool tip</source>
        <translation>Le temps s’affiche dans l’infobulle</translation>
    </message>
</context>
<context>
    <name>SettingsMenuView</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Menu bar icon</source>
        <translation>Icône de la barre</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit Pellum</source>
        <translation>Quitter Pellum</translation>
    </message>
    <message>
        <source>Do you want quit Pellum?</source>
        <translation>Voulez-vous quitter Pellum ?</translation>
    </message>
</context>
<context>
    <name>SettingsUpdatesView</name>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>This build of Pellum does not check for updates: it was built without an update feed and the key that its releases are signed with.</source>
        <translation>Cette version de Pellum ne recherche pas de mises à jour : elle a été compilée sans flux de mises à jour ni la clé qui signe ses versions.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Pellum Settings</source>
        <translation>Réglages de Pellum</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Quit Pellum</source>
        <translation>Quitter Pellum</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Thème de couleurs</translation>
    </message>
    <message>
        <source>Pick a theme</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>TimeToView</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Time to full</source>
        <translation>Temps de charge</translation>
    </message>
    <message>
        <source>Time to empty</source>
        <translation>Autonomie</translation>
    </message>
    <message>
        <source>Time available</source>
        <translation>Temps disponible</translation>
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
        <translation>Durée approximative d’utilisation de votre portable si l’adaptateur est débranché.</translation>
    </message>
</context>
<context>
    <name>UnknownTextView</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWindow</name>
    <message>
        <source>A new version of Pellum is available!</source>
        <translation>Une nouvelle version de Pellum est disponible !</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Pellum %1 is now available—you have %2. Would you like to install it now?</source>
        <translation>Pellum %1 est disponible ; vous avez la version %2. Voulez-vous l’installer maintenant ?</translation>
    </message>
    <message>
        <source>Pellum %1 is now available—you have %2. This copy of Pellum was not installed from a Pellum archive, so it cannot update itself: the download page has the new version.</source>
        <translation>Pellum %1 est disponible ; vous avez la version %2. Cette copie de Pellum n’a pas été installée depuis une archive Pellum et ne peut donc pas se mettre à jour elle-même : la nouvelle version est sur la page de téléchargement.</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notes de version :</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>UpdateReadyWindow</name>
    <message>
        <source>Ready to Install</source>
        <translation>Prête à installer</translation>
    </message>
    <message>
        <source>Pellum %1 has been downloaded and checked. Install it and relaunch Pellum now, or it is installed when you quit Pellum.</source>
        <translation>Pellum %1 a été téléchargé et vérifié. Installez-le et relancez Pellum maintenant, ou il sera installé quand vous quitterez Pellum.</translation>
    </message>
    <message>
        <source>Install on Quit</source>
        <translation>Installer en quittant</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installer et relancer</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notes de version :</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
</context>
<context>
    <name>UpdateWindows</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>Pellum %1 is currently the newest version available.</source>
        <translation>Pellum %1 est actuellement la version la plus récente.</translation>
    </message>
    <message>
        <source>Downloading update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>Installing update…</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Erreur de mise à jour !</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Pellum&apos;s update component is missing or damaged. Reinstall Pellum to receive updates.</source>
        <translation>Le composant de mise à jour de Pellum est absent ou endommagé. Réinstallez Pellum pour recevoir les mises à jour.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1).</source>
        <translation>Le serveur de mises à jour a répondu par une erreur (HTTP %1).</translation>
    </message>
    <message>
        <source>The update server sent Pellum to an address that is not secure.</source>
        <translation>Le serveur de mises à jour a renvoyé Pellum vers une adresse non sécurisée.</translation>
    </message>
    <message>
        <source>The update information is larger than an update feed can be.</source>
        <translation>Les informations de mise à jour sont plus grandes qu’un flux de mises à jour ne peut l’être.</translation>
    </message>
    <message>
        <source>The update is larger than the server announced.</source>
        <translation>La mise à jour est plus grande que ce que le serveur a annoncé.</translation>
    </message>
    <message>
        <source>The update could not be downloaded completely.</source>
        <translation>La mise à jour n’a pas pu être téléchargée entièrement.</translation>
    </message>
    <message>
        <source>The update could not be saved.</source>
        <translation>La mise à jour n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The update server stopped answering.</source>
        <translation>Le serveur de mises à jour ne répond plus.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Le serveur de mises à jour est injoignable.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The update is not signed by the developers of Pellum.</source>
        <translation>La mise à jour n’est pas signée par les développeurs de Pellum.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>La mise à jour n’a pas pu être installée.</translation>
    </message>
    <message>
        <source>The new version did not start, so the previous version was put back.</source>
        <translation>La nouvelle version n’a pas démarré : la version précédente a été rétablie.</translation>
    </message>
    <message>
        <source>Pellum %1 is available, but it cannot be installed from the address that the update information gives for it.</source>
        <translation>Pellum %1 est disponible, mais ne peut pas être installé depuis l’adresse que donnent les informations de mise à jour.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>Pellum cannot open its windows: %1</source>
        <translation>Pellum ne peut pas ouvrir ses fenêtres : %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AcknowledgementsView</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>StatusNotifierItem and Qt</source>
        <translation>StatusNotifierItem y Qt</translation>
    </message>
    <message>
        <source>XDG Autostart</source>
        <translation>XDG Autostart</translation>
    </message>
    <message>
        <source>Pellum Updater and libsodium</source>
        <translation>Actualizador de Pellum y libsodium</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AdapterCardRule</name>
    <message>
        <source>Getting info...</source>
        <translation>Obteniendo información…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>AdapterDataView</name>
    <message>
        <source>Volts &amp; amps</source>
        <translation>Voltios y amperios</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>voltios</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>amperios</translation>
    </message>
</context>
<context>
    <name>AdapterManufacturerView</name>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
</context>
<context>
    <name>AdapterNameView</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>AdapterWattsView</name>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>vatios</translation>
    </message>
</context>
<context>
    <name>BackgroundPortal</name>
    <message>
        <source>Show the battery in the status area from login</source>
        <translation>Mostrar la batería en el área de estado desde el inicio de sesión</translation>
    </message>
</context>
<context>
    <name>BatteryStatusText</name>
    <message>
        <source>battery</source>
        <translation>batería</translation>
    </message>
    <message>
        <source>charged</source>
        <translation>cargada</translation>
    </message>
    <message>
        <source>charging</source>
        <translation>cargando</translation>
    </message>
    <message>
        <source>discharging</source>
        <translation>descargando</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimado</translation>
    </message>
    <message>
        <source>external</source>
        <translation>externa</translation>
    </message>
    <message>
        <source>finishingCharge</source>
        <translation>terminando la carga</translation>
    </message>
    <message>
        <source>frozen</source>
        <translation>congelado</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bueno</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>real</source>
        <translation>medido</translation>
    </message>
    <message>
        <source>reducedCycles</source>
        <translation>reducida (ciclos)</translation>
    </message>
    <message>
        <source>reducedMaxCap</source>
        <translation>reducida (capacidad máx.)</translation>
    </message>
    <message>
        <source>reducedMaxCapAndCycles</source>
        <translation>reducida (capacidad máx. y ciclos)</translation>
    </message>
    <message>
        <source>service</source>
        <translation>servicio</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>power unknown</source>
        <translation>potencia desconocida</translation>
    </message>
    <message>
        <source>voltage unknown</source>
        <translation>tensión desconocida</translation>
    </message>
    <message>
        <source>current unknown</source>
        <translation>corriente desconocida</translation>
    </message>
    <message>
        <source>name: %1</source>
        <translation>nombre: %1</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>nombre desconocido</translation>
    </message>
    <message>
        <source>manufacturer: %1</source>
        <translation>fabricante: %1</translation>
    </message>
    <message>
        <source>manufacturer unknown</source>
        <translation>fabricante desconocido</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>no compatible</translation>
    </message>
    <message>
        <source> (starts below %1 %)</source>
        <translation> (empieza por debajo del %1 %)</translation>
    </message>
    <message>
        <source>%1, set by UPower</source>
        <translation>%1, fijado por UPower</translation>
    </message>
    <message>
        <source>off (UPower would keep %1)</source>
        <translation>desactivado (UPower mantendría %1)</translation>
    </message>
    <message>
        <source>none (charges to 100 %)</source>
        <translation>ninguno (carga hasta el 100 %)</translation>
    </message>
    <message>
        <source>, charging: %1</source>
        <translation>, carga: %1</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>Estado de carga</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Fuente de energía</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Maximum capacity</source>
        <translation>Capacidad máxima</translation>
    </message>
    <message>
        <source>Charge cycles</source>
        <translation>Ciclos de carga</translation>
    </message>
    <message>
        <source>%1, design cycles: %2</source>
        <translation>%1, ciclos de diseño: %2</translation>
    </message>
    <message>
        <source>Lifespan</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <source>Full charge capacity</source>
        <translation>Capacidad de carga completa</translation>
    </message>
    <message>
        <source>Charge limit</source>
        <translation>Límite de carga</translation>
    </message>
    <message>
        <source>connected, no details</source>
        <translation>conectado, sin detalles</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptador</translation>
    </message>
    <message>
        <source>Last adapter</source>
        <translation>Último adaptador</translation>
    </message>
    <message>
        <source>none stored</source>
        <translation>ninguno guardado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>crítica</translation>
    </message>
    <message>
        <source>action</source>
        <translation>acción</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>BatteryTileButton</name>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Open System Settings battery section</source>
        <translation>Abrir los ajustes de energía del sistema</translation>
    </message>
</context>
<context>
    <name>BatteryWarningMessages</name>
    <message>
        <source>Open Pellum</source>
        <translation>Abrir Pellum</translation>
    </message>
    <message>
        <source>Battery critically low</source>
        <translation>Batería críticamente baja</translation>
    </message>
    <message>
        <source>%1% left, %2:%3 to empty.</source>
        <translation>Queda un %1 %, %2:%3 hasta vaciarse.</translation>
    </message>
    <message>
        <source>%1% left.</source>
        <translation>Queda un %1 %.</translation>
    </message>
    <message>
        <source>Plug in soon to keep working.</source>
        <translation>Conecte pronto el adaptador para seguir trabajando.</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>The computer will hibernate soon unless it is plugged in.</source>
        <translation>El equipo hibernará pronto si no se conecta.</translation>
    </message>
    <message>
        <source>The computer will sleep soon unless it is plugged in.</source>
        <translation>El equipo se dormirá pronto si no se conecta.</translation>
    </message>
    <message>
        <source>The computer will suspend soon unless it is plugged in.</source>
        <translation>El equipo se suspenderá pronto si no se conecta.</translation>
    </message>
    <message>
        <source>The computer will power off soon unless it is plugged in.</source>
        <translation>El equipo se apagará pronto si no se conecta.</translation>
    </message>
    <message>
        <source>Plug in now to keep working.</source>
        <translation>Conecte ahora el adaptador para seguir trabajando.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>The computer will suspend in %1 unless it is plugged in.</source>
        <translation>El equipo se suspenderá dentro de %1 si no se conecta.</translation>
    </message>
    <message>
        <source>The computer will hibernate in %1 unless it is plugged in.</source>
        <translation>El equipo hibernará dentro de %1 si no se conecta.</translation>
    </message>
    <message>
        <source>The computer will sleep in %1 unless it is plugged in.</source>
        <translation>El equipo se dormirá dentro de %1 si no se conecta.</translation>
    </message>
    <message>
        <source>The computer will power off in %1 unless it is plugged in.</source>
        <translation>El equipo se apagará dentro de %1 si no se conecta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Battery fully charged</source>
        <translation>Batería completamente cargada</translation>
    </message>
    <message>
        <source>Charged to %1%.</source>
        <translation>Cargada al %1 %.</translation>
    </message>
</context>
<context>
    <name>BatteryWarningsView</name>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Hybrid sleep</source>
        <translation>Suspensión híbrida</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and suspends the computer when the battery is nearly empty.</source>
        <translation>Mientras funciona, el servicio de energía del sistema decide los niveles y suspende el equipo cuando la batería está casi vacía.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and hibernates the computer when the battery is nearly empty.</source>
        <translation>Mientras funciona, el servicio de energía del sistema decide los niveles e hiberna el equipo cuando la batería está casi vacía.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and puts the computer to sleep when the battery is nearly empty.</source>
        <translation>Mientras funciona, el servicio de energía del sistema decide los niveles y pone el equipo a dormir cuando la batería está casi vacía.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and powers the computer off when the battery is nearly empty.</source>
        <translation>Mientras funciona, el servicio de energía del sistema decide los niveles y apaga el equipo cuando la batería está casi vacía.</translation>
    </message>
    <message>
        <source>While it runs, the system&apos;s power service decides the levels, and what happens when the battery is nearly empty.</source>
        <translation>Mientras funciona, el servicio de energía del sistema decide los niveles y qué ocurre cuando la batería está casi vacía.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Notify when the battery is low</source>
        <translation>Avisar cuando la batería esté baja</translation>
    </message>
    <message>
        <source>Your desktop already warns when the battery is low.</source>
        <translation>Su escritorio ya avisa cuando la batería está baja.</translation>
    </message>
    <message>
        <source>Low level</source>
        <translation>Nivel bajo</translation>
    </message>
    <message>
        <source>Critical level</source>
        <translation>Nivel crítico</translation>
    </message>
    <message>
        <source>When critically low</source>
        <translation>Con nivel crítico</translation>
    </message>
    <message>
        <source>Notify when the battery is fully charged</source>
        <translation>Avisar cuando la batería esté completamente cargada</translation>
    </message>
</context>
<context>
    <name>CapacityOverTimeView</name>
    <message>
        <source>Capacity over time</source>
        <translation>Capacidad a lo largo del tiempo</translation>
    </message>
    <message>
        <source>CAPACITY OVER TIME</source>
        <translation>CAPACIDAD EN EL TIEMPO</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>More info about %1</source>
        <translation>Más información sobre %1</translation>
    </message>
</context>
<context>
    <name>ChargeLimitView</name>
    <message>
        <source>Charge limit</source>
        <translation>Límite de carga</translation>
    </message>
    <message>
        <source>Limit charging</source>
        <translation>Limitar la carga</translation>
    </message>
    <message>
        <source>Stop charging at</source>
        <translation>Detener la carga al</translation>
    </message>
    <message>
        <source>Start again only below</source>
        <translation>Reanudar solo por debajo del</translation>
    </message>
    <message>
        <source>Charge to 100 % once</source>
        <translation>Cargar una vez al 100 %</translation>
    </message>
    <message>
        <source>Apply again</source>
        <translation>Aplicar de nuevo</translation>
    </message>
    <message>
        <source>Now: charging stops at %1 % and starts again below %2 %.</source>
        <translation>Ahora: la carga se detiene al %1 % y se reanuda por debajo del %2 %.</translation>
    </message>
    <message>
        <source>Now: charging stops at %1 %.</source>
        <translation>Ahora: la carga se detiene al %1 %.</translation>
    </message>
    <message>
        <source>Now: the battery charges to 100 %.</source>
        <translation>Ahora: la batería se carga hasta el 100 %.</translation>
    </message>
    <message>
        <source>The battery&apos;s charging is set to &quot;%1&quot;.</source>
        <translation>La carga de la batería está configurada como «%1».</translation>
    </message>
    <message>
        <source>This battery does not offer a charge limit.</source>
        <translation>Esta batería no ofrece un límite de carga.</translation>
    </message>
    <message>
        <source>The firmware forgot the charge limit of %1 % when the computer started.</source>
        <translation>El firmware olvidó el límite de carga del %1 % al iniciar el equipo.</translation>
    </message>
    <message>
        <source>Charging to 100 % once: the limit returns when the battery is full.</source>
        <translation>Carga única al 100 %: el límite vuelve cuando la batería esté llena.</translation>
    </message>
    <message>
        <source>UPower sets the levels from the system&apos;s hardware database: charging stops at %1 % and starts again below %2 %.</source>
        <translation>UPower fija los niveles según la base de datos de hardware del sistema: la carga se detiene al %1 % y se reanuda por debajo del %2 %.</translation>
    </message>
    <message>
        <source>UPower sets the levels from the system&apos;s hardware database.</source>
        <translation>UPower fija los niveles según la base de datos de hardware del sistema.</translation>
    </message>
    <message>
        <source>Waiting for the system to authorise the change…</source>
        <translation>Esperando a que el sistema autorice el cambio…</translation>
    </message>
</context>
<context>
    <name>ChargeNowView</name>
    <message>
        <source>Charge now</source>
        <translation>Carga actual</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Automatically download updates</source>
        <translation>Descargar actualizaciones automáticamente</translation>
    </message>
</context>
<context>
    <name>ChooseIconButtonView</name>
    <message>
        <source>Choose icon when discharging</source>
        <translation>Elegir el icono al descargar</translation>
    </message>
    <message>
        <source>Choose icon when charging</source>
        <translation>Elegir el icono al cargar</translation>
    </message>
    <message>
        <source>Choose icon when fully charged</source>
        <translation>Elegir el icono con la carga completa</translation>
    </message>
</context>
<context>
    <name>ContactUsView</name>
    <message>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>Do you have any problem or question? Send us an email.</source>
        <translation>¿Tiene algún problema o pregunta? Envíenos un correo.</translation>
    </message>
</context>
<context>
    <name>CopyrightView</name>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Publicado bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>CreditsAndAckView</name>
    <message>
        <source>Credits &amp; Acknowledgements</source>
        <translation>Créditos y agradecimientos</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Updates: Pellum&apos;s updater, with libsodium by Frank Denis</source>
        <translation>Actualizaciones: el actualizador de Pellum, con libsodium de Frank Denis</translation>
    </message>
    <message>
        <source>Status item: StatusNotifierItem and dbusmenu by KDE and Canonical, Qt by The Qt Company</source>
        <translation>Icono de estado: StatusNotifierItem y dbusmenu de KDE y Canonical, Qt de The Qt Company</translation>
    </message>
    <message>
        <source>Launch at login: XDG Autostart by freedesktop.org</source>
        <translation>Abrir al iniciar sesión: XDG Autostart de freedesktop.org</translation>
    </message>
</context>
<context>
    <name>CurrentlyView</name>
    <message>
        <source>Battery is</source>
        <translation>La batería está</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Not charging (limit %1 %)</source>
        <translation>Sin cargar (límite %1 %)</translation>
    </message>
    <message>
        <source>Charged</source>
        <translation>Cargada</translation>
    </message>
    <message>
        <source>Finishing charge</source>
        <translation>Terminando la carga</translation>
    </message>
</context>
<context>
    <name>CyclesView</name>
    <message>
        <source>Charge cycles</source>
        <translation>Ciclos de carga</translation>
    </message>
    <message>
        <source>When you use your laptop, its battery goes through **charge cycles**. A charge cycle happens when you use all of the battery’s power—but that doesn’t necessarily mean in a single charge.

For example, you could use half of your laptop&apos;s charge in one day, and then recharge it fully. If you did the same thing the next day, it would count as one charge cycle, not two. In this example, it might take several days to complete a cycle.</source>
        <translation>Cuando usa su portátil, su batería pasa por **ciclos de carga**. Un ciclo de carga se completa cuando se ha usado toda la energía de la batería, aunque no necesariamente en una sola carga.

Por ejemplo, podría usar la mitad de la carga de su portátil en un día y luego recargarlo por completo. Si hiciera lo mismo al día siguiente, contaría como un ciclo de carga, no como dos. En este ejemplo, completar un ciclo podría llevar varios días.</translation>
    </message>
    <message>
        <source>Your battery has a limited amount of %1 charge cycles before their performance is expected to diminish. This value is known as **design cycles**.

Once the cycle count %1 is reached, a replacement battery is recommended to maintain performance.

You can use your battery after it reaches %1 cycle count, but you might notice a reduction in your battery life.</source>
        <translation>Su batería tiene un número limitado de %1 ciclos de carga antes de que se espere que su rendimiento disminuya. Este valor se conoce como **ciclos de diseño**.

Una vez alcanzados los %1 ciclos, se recomienda reemplazar la batería para mantener el rendimiento.

Puede seguir usando la batería después de alcanzar los %1 ciclos, pero quizá note una menor autonomía.</translation>
    </message>
    <message>
        <source>Your battery has gone through **%1 charge cycles**, exceeding the **%2 design cycles**.</source>
        <translation>Su batería ha pasado por **%1 ciclos de carga**, más que los **%2 ciclos de diseño**.</translation>
    </message>
    <message>
        <source>Your battery has gone through **%1 charge cycles**, of a total amount of **%2 design cycles**.</source>
        <translation>Su batería ha pasado por **%1 ciclos de carga** de un total de **%2 ciclos de diseño**.</translation>
    </message>
</context>
<context>
    <name>DBusMenuExporter</name>
    <message>
        <source>Open Pellum</source>
        <translation>Abrir Pellum</translation>
    </message>
</context>
<context>
    <name>HealthStatusView</name>
    <message>
        <source>Health</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Service recommended</source>
        <translation>Servicio recomendado</translation>
    </message>
    <message>
        <source>You may see any of the following conditions:

**Normal**: The battery is functioning normally.

**Service recommended**: The battery is performing normally, but its ability to hold a charge is less than when it was new. You may want to consider replacing the battery.</source>
        <translation>Puede ver cualquiera de los siguientes estados:

**Normal**: la batería funciona con normalidad.

**Servicio recomendado**: la batería funciona con normalidad, pero retiene menos carga que cuando era nueva. Quizá quiera plantearse reemplazarla.</translation>
    </message>
    <message>
        <source>**Service is recommended** for your battery. Contact Apple Inc. or an Apple Inc. Authorized Service Provider.</source>
        <translation>**Se recomienda un servicio** para su batería. Póngase en contacto con Apple Inc. o con un proveedor de servicios autorizado de Apple Inc.</translation>
    </message>
    <message>
        <source>Your battery health is **normal** and it&apos;s working correctly.</source>
        <translation>El estado de su batería es **normal** y funciona correctamente.</translation>
    </message>
</context>
<context>
    <name>HistoryChartView</name>
    <message>
        <source>nothing at %1</source>
        <translation>nada a las %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 ahora</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>Aún no hay nada registrado</translation>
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
        <translation>Últimas 24 horas</translation>
    </message>
    <message>
        <source>7 d</source>
        <translation>7 d</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>30 d</source>
        <translation>30 d</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>the last 24 hours</source>
        <translation>las últimas 24 horas</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <translation>los últimos 7 días</translation>
    </message>
    <message>
        <source>the last 30 days</source>
        <translation>los últimos 30 días</translation>
    </message>
    <message>
        <source>Charge over %1</source>
        <translation>Carga en %1</translation>
    </message>
    <message>
        <source>Power over %1</source>
        <translation>Potencia en %1</translation>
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
        <translation>%1: aún no hay nada registrado.</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 ahora</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1 a las %2, %3</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>; not charging</source>
        <translation>; sin cargar</translation>
    </message>
    <message>
        <source>; charging %1</source>
        <translation>; cargando %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>; charging %1 times, the last %2</source>
        <translation>; cargada %1 veces, la última %2</translation>
    </message>
    <message>
        <source>%1 on average on battery, at most %2 at %3</source>
        <translation>%1 de media con batería, como máximo %2 a las %3</translation>
    </message>
    <message>
        <source>up to %1 while charging</source>
        <translation>hasta %1 al cargar</translation>
    </message>
    <message>
        <source>Maximum capacity by month</source>
        <translation>Capacidad máxima por mes</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>; 1 charge cycle</source>
        <translation>; 1 ciclo de carga</translation>
    </message>
    <message>
        <source>; %1 charge cycles</source>
        <translation>; %1 ciclos de carga</translation>
    </message>
    <message>
        <source>; no record from %1 to %2</source>
        <translation>; sin registro de %1 a %2</translation>
    </message>
    <message>
        <source>; no record %1 times, the longest from %2 to %3</source>
        <translation>; sin registro %1 veces, el más largo de %2 a %3</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No battery history is kept here.</source>
        <translation>Aquí no se guarda historial de la batería.</translation>
    </message>
    <message>
        <source>Battery history is off. Turn it on in Settings, General.</source>
        <translation>El historial de la batería está desactivado. Actívelo en Ajustes, General.</translation>
    </message>
</context>
<context>
    <name>IconAccessibleName</name>
    <message>
        <source>Battery, vertical</source>
        <translation>Batería, vertical</translation>
    </message>
    <message>
        <source>Battery, horizontal</source>
        <translation>Batería, horizontal</translation>
    </message>
    <message>
        <source>Battery with bolt, horizontal</source>
        <translation>Batería con rayo, horizontal</translation>
    </message>
    <message>
        <source>Rounded battery, vertical</source>
        <translation>Batería redondeada, vertical</translation>
    </message>
    <message>
        <source>Rounded battery, horizontal</source>
        <translation>Batería redondeada, horizontal</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, horizontal</source>
        <translation>Batería redondeada con rayo, horizontal</translation>
    </message>
    <message>
        <source>Rounded battery, inverted, vertical</source>
        <translation>Batería redondeada, invertida, vertical</translation>
    </message>
    <message>
        <source>Rounded battery, inverted, horizontal</source>
        <translation>Batería redondeada, invertida, horizontal</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, inverted, horizontal</source>
        <translation>Batería redondeada con rayo, invertida, horizontal</translation>
    </message>
    <message>
        <source>Rounded battery, solid, vertical</source>
        <translation>Batería redondeada, sólida, vertical</translation>
    </message>
    <message>
        <source>Rounded battery, solid, horizontal</source>
        <translation>Batería redondeada, sólida, horizontal</translation>
    </message>
    <message>
        <source>Rounded battery with bolt, solid, horizontal</source>
        <translation>Batería redondeada con rayo, sólida, horizontal</translation>
    </message>
    <message>
        <source>Arrow up in a square</source>
        <translation>Flecha hacia arriba en un cuadrado</translation>
    </message>
    <message>
        <source>Arrow up in a filled square</source>
        <translation>Flecha hacia arriba en un cuadrado relleno</translation>
    </message>
    <message>
        <source>Arrow up in a circle</source>
        <translation>Flecha hacia arriba en un círculo</translation>
    </message>
    <message>
        <source>Arrow up in a filled circle</source>
        <translation>Flecha hacia arriba en un círculo relleno</translation>
    </message>
    <message>
        <source>Block arrow up in a circle</source>
        <translation>Flecha gruesa hacia arriba en un círculo</translation>
    </message>
    <message>
        <source>Block arrow up in a filled circle</source>
        <translation>Flecha gruesa hacia arriba en un círculo relleno</translation>
    </message>
    <message>
        <source>Block arrow up</source>
        <translation>Flecha gruesa hacia arriba</translation>
    </message>
    <message>
        <source>Filled block arrow up</source>
        <translation>Flecha gruesa rellena hacia arriba</translation>
    </message>
    <message>
        <source>Triangle up in a circle</source>
        <translation>Triángulo hacia arriba en un círculo</translation>
    </message>
    <message>
        <source>Triangle up in a filled circle</source>
        <translation>Triángulo hacia arriba en un círculo relleno</translation>
    </message>
    <message>
        <source>Triangle up in a square</source>
        <translation>Triángulo hacia arriba en un cuadrado</translation>
    </message>
    <message>
        <source>Triangle up in a filled square</source>
        <translation>Triángulo hacia arriba en un cuadrado relleno</translation>
    </message>
    <message>
        <source>Arrow down in a square</source>
        <translation>Flecha hacia abajo en un cuadrado</translation>
    </message>
    <message>
        <source>Arrow down in a filled square</source>
        <translation>Flecha hacia abajo en un cuadrado relleno</translation>
    </message>
    <message>
        <source>Arrow down in a circle</source>
        <translation>Flecha hacia abajo en un círculo</translation>
    </message>
    <message>
        <source>Arrow down in a filled circle</source>
        <translation>Flecha hacia abajo en un círculo relleno</translation>
    </message>
    <message>
        <source>Block arrow down in a circle</source>
        <translation>Flecha gruesa hacia abajo en un círculo</translation>
    </message>
    <message>
        <source>Block arrow down in a filled circle</source>
        <translation>Flecha gruesa hacia abajo en un círculo relleno</translation>
    </message>
    <message>
        <source>Block arrow down</source>
        <translation>Flecha gruesa hacia abajo</translation>
    </message>
    <message>
        <source>Filled block arrow down</source>
        <translation>Flecha gruesa rellena hacia abajo</translation>
    </message>
    <message>
        <source>Triangle down in a circle</source>
        <translation>Triángulo hacia abajo en un círculo</translation>
    </message>
    <message>
        <source>Triangle down in a filled circle</source>
        <translation>Triángulo hacia abajo en un círculo relleno</translation>
    </message>
    <message>
        <source>Triangle down in a square</source>
        <translation>Triángulo hacia abajo en un cuadrado</translation>
    </message>
    <message>
        <source>Triangle down in a filled square</source>
        <translation>Triángulo hacia abajo en un cuadrado relleno</translation>
    </message>
    <message>
        <source>Arrow up to a line in a circle</source>
        <translation>Flecha hacia arriba hasta una línea en un círculo</translation>
    </message>
    <message>
        <source>Arrow up to a line in a filled circle</source>
        <translation>Flecha hacia arriba hasta una línea en un círculo relleno</translation>
    </message>
    <message>
        <source>Arrow up to a line in a square</source>
        <translation>Flecha hacia arriba hasta una línea en un cuadrado</translation>
    </message>
    <message>
        <source>Arrow up to a line in a filled square</source>
        <translation>Flecha hacia arriba hasta una línea en un cuadrado relleno</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Filled bolt</source>
        <translation>Rayo relleno</translation>
    </message>
    <message>
        <source>Bolt in a circle</source>
        <translation>Rayo en un círculo</translation>
    </message>
    <message>
        <source>Bolt in a filled circle</source>
        <translation>Rayo en un círculo relleno</translation>
    </message>
    <message>
        <source>Bolt in a square</source>
        <translation>Rayo en un cuadrado</translation>
    </message>
    <message>
        <source>Bolt in a filled square</source>
        <translation>Rayo en un cuadrado relleno</translation>
    </message>
    <message>
        <source>Power outlet, type A</source>
        <translation>Enchufe, tipo A</translation>
    </message>
    <message>
        <source>Filled power outlet, type A</source>
        <translation>Enchufe relleno, tipo A</translation>
    </message>
    <message>
        <source>Power outlet, type C</source>
        <translation>Enchufe, tipo C</translation>
    </message>
    <message>
        <source>Filled power outlet, type C</source>
        <translation>Enchufe relleno, tipo C</translation>
    </message>
    <message>
        <source>Power outlet, type G</source>
        <translation>Enchufe, tipo G</translation>
    </message>
    <message>
        <source>Filled power outlet, type G</source>
        <translation>Enchufe relleno, tipo G</translation>
    </message>
</context>
<context>
    <name>KeepHistoryView</name>
    <message>
        <source>Battery history</source>
        <translation>Historial de la batería</translation>
    </message>
    <message>
        <source>Keep battery history</source>
        <translation>Guardar el historial</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Borrar el historial…</translation>
    </message>
    <message>
        <source>The charge and power of the last 30 days and the battery&apos;s health by day, kept on this computer only.</source>
        <translation>La carga y la potencia de los últimos 30 días y la salud de la batería por día, guardadas solo en este equipo.</translation>
    </message>
    <message>
        <source>Turn off battery history?</source>
        <translation>¿Desactivar el historial de la batería?</translation>
    </message>
    <message>
        <source>The battery history kept so far is deleted, and none is kept from now on.</source>
        <translation>El historial guardado hasta ahora se elimina y a partir de ahora no se guarda ninguno.</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Clear the battery history?</source>
        <translation>¿Borrar el historial de la batería?</translation>
    </message>
    <message>
        <source>The charge, power and health recorded so far are deleted. A new history starts at once.</source>
        <translation>La carga, la potencia y la salud registradas hasta ahora se eliminan. Un nuevo historial empieza de inmediato.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>LauchAtLoginView</name>
    <message>
        <source>App start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LifespanView</name>
    <message>
        <source>Lifespan</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reducida</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>All rechargeable batteries are consumables and have a limited lifespan. Knowing how many charge cycles your battery has and how many are left can help you determine when a battery replacement is required.

Your battery is designed to retain up to 80% of its original charge capacity and up to %1 charge cycles.

You may see any of the following conditions:

**Good**: Your battery maximum capacity is equal or above 80%.
        
**Reduced**: Your battery maximum capacity is below 80%.</source>
        <translation>Todas las baterías recargables son consumibles y tienen una vida útil limitada. Saber cuántos ciclos de carga ha hecho su batería y cuántos le quedan le ayuda a saber cuándo hace falta reemplazarla.

Su batería está diseñada para conservar hasta el 80 % de su capacidad de carga original durante hasta %1 ciclos de carga.

Puede ver cualquiera de los siguientes estados:

**Buena**: la capacidad máxima de su batería es igual o superior al 80 %.

**Reducida**: la capacidad máxima de su batería es inferior al 80 %.</translation>
    </message>
    <message>
        <source>As your maximum capacity is still %1% and you have done less than %2 charge cycles, the lifespan of your battery is **good**.</source>
        <translation>Como su capacidad máxima todavía es del %1 % y ha hecho menos de %2 ciclos de carga, la vida útil de su batería es **buena**.</translation>
    </message>
    <message>
        <source>As you have done less than %2 charge cycles but your maximum capacity is %1% (less than 80%), the lifespan of your battery is **reduced**. You may want to consider replacing the battery.</source>
        <translation>Aunque ha hecho menos de %2 ciclos de carga, su capacidad máxima es del %1 % (menos del 80 %), así que la vida útil de su batería es **reducida**. Quizá quiera plantearse reemplazarla.</translation>
    </message>
    <message>
        <source>As your maximum capacity is still %1% and you have done more than %2 charge cycles, the lifespan of your battery is still **good**.</source>
        <translation>Como su capacidad máxima todavía es del %1 % aunque ha hecho más de %2 ciclos de carga, la vida útil de su batería sigue siendo **buena**.</translation>
    </message>
    <message>
        <source>As your maximum capacity is %1% (less than 80%) and you have done more than %2 charge cycles, the lifespan of your battery is reduced. You may want to consider replacing the battery.</source>
        <translation>Como su capacidad máxima es del %1 % (menos del 80 %) y ha hecho más de %2 ciclos de carga, la vida útil de su batería es reducida. Quizá quiera plantearse reemplazarla.</translation>
    </message>
</context>
<context>
    <name>LinuxChargeLimitControl</name>
    <message>
        <source>an unknown limit</source>
        <translation>un límite desconocido</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>ningún límite</translation>
    </message>
    <message>
        <source>charging from below %1 % up to %2 %</source>
        <translation>carga desde menos del %1 % hasta el %2 %</translation>
    </message>
    <message>
        <source>charging up to %1 %</source>
        <translation>carga hasta el %1 %</translation>
    </message>
    <message>
        <source>UPower limits the charge as the system sets it.</source>
        <translation>UPower limita la carga tal como la fija el sistema.</translation>
    </message>
    <message>
        <source>UPower no longer limits the charge.</source>
        <translation>UPower ya no limita la carga.</translation>
    </message>
    <message>
        <source>UPower did not change the limit: %1</source>
        <translation>UPower no cambió el límite: %1</translation>
    </message>
    <message>
        <source>Setting the charge limit needs Pellum installed system-wide, with its helper and its polkit policy (a user&apos;s own install cannot register one).</source>
        <translation>Para fijar el límite de carga, Pellum debe estar instalado para todo el sistema, con su programa auxiliar y su política de polkit (una instalación propia de un usuario no puede registrar ninguna).</translation>
    </message>
    <message>
        <source>The charge limit helper can be changed by others than root: Pellum will not run it as root.</source>
        <translation>El programa auxiliar del límite de carga puede ser modificado por otros usuarios además de root: Pellum no lo ejecutará como root.</translation>
    </message>
    <message>
        <source>Setting the charge limit needs pkexec (Debian&apos;s package &quot;pkexec&quot;).</source>
        <translation>Para fijar el límite de carga se necesita pkexec (paquete de Debian «pkexec»).</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>No se pudo iniciar pkexec: %1</translation>
    </message>
    <message>
        <source>The firmware keeps %1.</source>
        <translation>El firmware mantiene %1.</translation>
    </message>
    <message>
        <source>It rounds %1 % to %2 %.</source>
        <translation>Redondea el %1 % al %2 %.</translation>
    </message>
    <message>
        <source>The authorisation was dismissed: the charge limit is as it was.</source>
        <translation>Se rechazó la autorización: el límite de carga sigue como estaba.</translation>
    </message>
    <message>
        <source>Not authorised to change the charge limit.</source>
        <translation>Sin autorización para cambiar el límite de carga.</translation>
    </message>
    <message>
        <source>The battery needs the start below the end.</source>
        <translation>La batería necesita que el inicio esté por debajo del final.</translation>
    </message>
    <message>
        <source>The battery is no longer there.</source>
        <translation>La batería ya no está.</translation>
    </message>
    <message>
        <source>This battery does not offer that charge limit.</source>
        <translation>Esta batería no ofrece ese límite de carga.</translation>
    </message>
    <message>
        <source>The firmware refused the limit (%1) and keeps %2.</source>
        <translation>El firmware rechazó el límite (%1) y mantiene %2.</translation>
    </message>
    <message>
        <source>The charge limit could not be written (%1).</source>
        <translation>No se pudo escribir el límite de carga (%1).</translation>
    </message>
    <message>
        <source>The charge limit helper failed (status %1).</source>
        <translation>El programa auxiliar del límite de carga falló (estado %1).</translation>
    </message>
</context>
<context>
    <name>MainMenuView</name>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>HEALTH</source>
        <translation>SALUD</translation>
    </message>
    <message>
        <source>POWER ADAPTER</source>
        <translation>ADAPTADOR</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIAL</translation>
    </message>
</context>
<context>
    <name>MaxCapacityView</name>
    <message>
        <source>Max capacity</source>
        <translation>Capacidad máx.</translation>
    </message>
    <message>
        <source>As lithium-ion batteries chemically age, the amount of charge they can hold diminishes, resulting in shorter amounts of time before a device needs to be recharged.

This can be referred to as the battery’s **maximum capacity** — the measure of battery capacity relative to when it was new.</source>
        <translation>A medida que las baterías de iones de litio envejecen químicamente, disminuye la cantidad de carga que pueden almacenar, y el dispositivo necesita recargarse antes.

Esto se conoce como la **capacidad máxima** de la batería: la medida de su capacidad respecto a cuando era nueva.</translation>
    </message>
    <message>
        <source>Your battery has a **%1% maximum capacity**, meaning that it can retain %1% of charge compared to when it was new.</source>
        <translation>Su batería tiene una **capacidad máxima del %1 %**, es decir, puede retener el %1 % de la carga respecto a cuando era nueva.</translation>
    </message>
</context>
<context>
    <name>MenuBarItemProvider</name>
    <message>
        <source>Unknown charge</source>
        <translation>Carga desconocida</translation>
    </message>
    <message>
        <source>%1, %2 to empty</source>
        <translation>%1, %2 hasta vaciarse</translation>
    </message>
    <message>
        <source>%1, %2 to full</source>
        <translation>%1, %2 hasta llenarse</translation>
    </message>
    <message>
        <source>%1, charged</source>
        <translation>%1, cargada</translation>
    </message>
</context>
<context>
    <name>MoreInfoSummaryView</name>
    <message>
        <source>YOUR BATTERY</source>
        <translation>SU BATERÍA</translation>
    </message>
</context>
<context>
    <name>NoteOnHealthView</name>
    <message>
        <source>A note on battery health</source>
        <translation>Una nota sobre la salud de la batería</translation>
    </message>
    <message>
        <source>Pellum FAQ</source>
        <translation>Preguntas frecuentes de Pellum</translation>
    </message>
    <message>
        <source>The data, explanation text and recommendations shown in BATTERY HEALTH section are based</source>
        <translation>Los datos, las explicaciones y las recomendaciones de la sección SALUD DE LA BATERÍA se basan</translation>
    </message>
    <message>
        <source>on information exisiting in Apple Inc. official website.

You can find more details in the Frequently Asked Questions section in our web page.</source>
        <translation>en información del sitio web oficial de Apple Inc.

Encontrará más detalles en la sección de preguntas frecuentes de nuestra página web.</translation>
    </message>
</context>
<context>
    <name>OpenSystemSettingsView</name>
    <message>
        <source>System Settings</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>Open System Settings battery section</source>
        <translation>Abrir los ajustes de energía del sistema</translation>
    </message>
</context>
<context>
    <name>PellumIconView</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PowerSourceView</name>
    <message>
        <source>Power source</source>
        <translation>Fuente de energía</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Corriente alterna</translation>
    </message>
</context>
<context>
    <name>PreferenceFileNotice</name>
    <message>
        <source>Pellum cannot start</source>
        <translation>Pellum no puede iniciarse</translation>
    </message>
    <message>
        <source>Pellum cannot use its settings file %1: %2.</source>
        <translation>Pellum no puede usar su archivo de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>Pellum cannot save its settings</source>
        <translation>Pellum no puede guardar sus ajustes</translation>
    </message>
    <message>
        <source>Pellum cannot use its settings file %1: %2. It started with the default settings and saves them as soon as the file can be written.</source>
        <translation>Pellum no puede usar su archivo de ajustes %1: %2. Se inició con los ajustes predeterminados y los guardará en cuanto se pueda escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>QuitPopoverView</name>
    <message>
        <source>Do you want quit Pellum?</source>
        <translation>¿Quiere salir de Pellum?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
</context>
<context>
    <name>SettingsMBIChargedIconsView</name>
    <message>
        <source>Static icons</source>
        <translation>Iconos estáticos</translation>
    </message>
    <message>
        <source>Do not change while battery is fully charged</source>
        <translation>No cambian mientras la batería está llena</translation>
    </message>
</context>
<context>
    <name>SettingsMBIChargingIconsView</name>
    <message>
        <source>Dymanic icons</source>
        <translation>Iconos dinámicos</translation>
    </message>
    <message>
        <source>Level changes according battery charge %</source>
        <translation>El nivel sigue la carga de la batería en %</translation>
    </message>
    <message>
        <source>Static icons</source>
        <translation>Iconos estáticos</translation>
    </message>
    <message>
        <source>Do not change according battery charge %</source>
        <translation>No cambian según la carga en %</translation>
    </message>
</context>
<context>
    <name>SettingsMBIDischargingIconsView</name>
    <message>
        <source>Dymanic icons</source>
        <translation>Iconos dinámicos</translation>
    </message>
    <message>
        <source>Level changes according battery charge %</source>
        <translation>El nivel sigue la carga de la batería en %</translation>
    </message>
    <message>
        <source>Static icons</source>
        <translation>Iconos estáticos</translation>
    </message>
    <message>
        <source>Do not change according battery charge %</source>
        <translation>No cambian según la carga en %</translation>
    </message>
</context>
<context>
    <name>SettingsMBISample</name>
    <message>
        <source>Preview 37% and 4:29 to empty</source>
        <translation>Ejemplo: 37 %, vacía en 4:29</translation>
    </message>
    <message>
        <source>Preview 78% and 0:52 to full</source>
        <translation>Ejemplo: 78 %, llena en 0:52</translation>
    </message>
    <message>
        <source>Preview 100% fully charged</source>
        <translation>Ejemplo: 100 %, carga completa</translation>
    </message>
</context>
<context>
    <name>SettingsMBISectionView</name>
    <message>
        <source>Show icon</source>
        <translation>Mostrar el icono</translation>
    </message>
    <message>
        <source>Show charge %</source>
        <translation>Mostrar la carga en %</translation>
    </message>
    <message>
        <source>Show time to empty</source>
        <translation>Mostrar tiempo hasta vacía</translation>
    </message>
    <message>
        <source>Show time to full</source>
        <translation>Mostrar tiempo hasta llena</translation>
    </message>
    <message>
        <source>At least one element must be selected</source>
        <translation>Elija al menos un elemento</translation>
    </message>
    <message>
        <source>When discharging</source>
        <translation>Al descargar</translation>
    </message>
    <message>
        <source>When charging</source>
        <translation>Al cargar</translation>
    </message>
    <message>
        <source>When fully charged</source>
        <translation>Con la carga completa</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is disconnected and battery is discharging.</source>
        <translation>Elija el aspecto del icono de la barra cuando el adaptador está desconectado y la batería se descarga.</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is connected and battery is charging.</source>
        <translation>Elija el aspecto del icono de la barra cuando el adaptador está conectado y la batería se carga.</translation>
    </message>
    <message>
        <source>Choose menu bar icon appearance when power adapter is connected and battery is fully charged.</source>
        <translation>Elija el aspecto del icono de la barra cuando el adaptador está conectado y la batería está completamente cargada.</translation>
    </message>
</context>
<context>
    <name>SettingsMBISelectedMockupView</name>
    <message>
        <source>The charge and the time are shown in the tool tip</source>
        <translation>La carga y el tiempo se muestran en la información emergente</translation>
    </message>
    <message>
        <source>The charge is shown in the tool tip</source>
        <translation>La carga se muestra en la información emergente</translation>
    </message>
    <message>
        <source>The time is shown in the tool tip</source>
        <translation>El tiempo se muestra en la información emergente</translation>
    </message>
</context>
<context>
    <name>SettingsMenuView</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Menu bar icon</source>
        <translation>Icono de la barra</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit Pellum</source>
        <translation>Salir de Pellum</translation>
    </message>
    <message>
        <source>Do you want quit Pellum?</source>
        <translation>¿Quiere salir de Pellum?</translation>
    </message>
</context>
<context>
    <name>SettingsUpdatesView</name>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>This build of Pellum does not check for updates: it was built without an update feed and the key that its releases are signed with.</source>
        <translation>Esta compilación de Pellum no busca actualizaciones: se compiló sin una fuente de actualizaciones ni la clave con la que se firman sus versiones.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Pellum Settings</source>
        <translation>Ajustes de Pellum</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Quit Pellum</source>
        <translation>Salir de Pellum</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Tema de color</translation>
    </message>
    <message>
        <source>Pick a theme</source>
        <translation>Elegir un tema</translation>
    </message>
</context>
<context>
    <name>TimeToView</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Time to full</source>
        <translation>Tiempo hasta llena</translation>
    </message>
    <message>
        <source>Time to empty</source>
        <translation>Tiempo hasta vacía</translation>
    </message>
    <message>
        <source>Time available</source>
        <translation>Tiempo disponible</translation>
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
        <translation>Tiempo aproximado que puede usar su portátil si desconecta el adaptador.</translation>
    </message>
</context>
<context>
    <name>UnknownTextView</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWindow</name>
    <message>
        <source>A new version of Pellum is available!</source>
        <translation>¡Hay una nueva versión de Pellum disponible!</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar la actualización</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message>
        <source>Pellum %1 is now available—you have %2. Would you like to install it now?</source>
        <translation>Pellum %1 ya está disponible; usted tiene la %2. ¿Quiere instalarla ahora?</translation>
    </message>
    <message>
        <source>Pellum %1 is now available—you have %2. This copy of Pellum was not installed from a Pellum archive, so it cannot update itself: the download page has the new version.</source>
        <translation>Pellum %1 ya está disponible; usted tiene la %2. Esta copia de Pellum no se instaló desde un archivo de Pellum, así que no puede actualizarse sola: la nueva versión está en la página de descarga.</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notas de la versión:</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>UpdateReadyWindow</name>
    <message>
        <source>Ready to Install</source>
        <translation>Lista para instalar</translation>
    </message>
    <message>
        <source>Pellum %1 has been downloaded and checked. Install it and relaunch Pellum now, or it is installed when you quit Pellum.</source>
        <translation>Pellum %1 se ha descargado y comprobado. Instálelo y reinicie Pellum ahora, o se instalará cuando salga de Pellum.</translation>
    </message>
    <message>
        <source>Install on Quit</source>
        <translation>Instalar al salir</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Instalar y reiniciar</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notas de la versión:</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
</context>
<context>
    <name>UpdateWindows</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Está al día!</translation>
    </message>
    <message>
        <source>Pellum %1 is currently the newest version available.</source>
        <translation>Pellum %1 es actualmente la versión más reciente.</translation>
    </message>
    <message>
        <source>Downloading update…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>Installing update…</source>
        <translation>Instalando la actualización…</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>¡Error de actualización!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Pellum&apos;s update component is missing or damaged. Reinstall Pellum to receive updates.</source>
        <translation>El componente de actualización de Pellum falta o está dañado. Reinstale Pellum para recibir actualizaciones.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1).</source>
        <translation>El servidor de actualizaciones respondió con un error (HTTP %1).</translation>
    </message>
    <message>
        <source>The update server sent Pellum to an address that is not secure.</source>
        <translation>El servidor de actualizaciones envió a Pellum a una dirección no segura.</translation>
    </message>
    <message>
        <source>The update information is larger than an update feed can be.</source>
        <translation>La información de actualización es mayor de lo que puede ser una fuente de actualizaciones.</translation>
    </message>
    <message>
        <source>The update is larger than the server announced.</source>
        <translation>La actualización es mayor de lo que anunció el servidor.</translation>
    </message>
    <message>
        <source>The update could not be downloaded completely.</source>
        <translation>No se pudo descargar la actualización completa.</translation>
    </message>
    <message>
        <source>The update could not be saved.</source>
        <translation>No se pudo guardar la actualización.</translation>
    </message>
    <message>
        <source>The update server stopped answering.</source>
        <translation>El servidor de actualizaciones dejó de responder.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de actualización.</translation>
    </message>
    <message>
        <source>The update is not signed by the developers of Pellum.</source>
        <translation>La actualización no está firmada por los desarrolladores de Pellum.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>No se pudo instalar la actualización.</translation>
    </message>
    <message>
        <source>The new version did not start, so the previous version was put back.</source>
        <translation>La nueva versión no se inició, así que se restauró la versión anterior.</translation>
    </message>
    <message>
        <source>Pellum %1 is available, but it cannot be installed from the address that the update information gives for it.</source>
        <translation>Pellum %1 está disponible, pero no se puede instalar desde la dirección que indica la información de actualización.</translation>
    </message>
</context>
<context>
    <name>WindowsModule</name>
    <message>
        <source>Pellum cannot open its windows: %1</source>
        <translation>Pellum no puede abrir sus ventanas: %1</translation>
    </message>
</context>
</TS>

%% The four specimen signatures: the paragraph on the procedure in which the countersignature was given.
[*]
MASTER = aminta.rtf.in

[AMINTA]
PROCEDURE = Az aláírás-minta ellenjegyzésére a cégbejegyzési eljárás keretében, a cég létesítő okiratának ügyvédi ellenjegyzésével összefüggésben került sor; az aláírás-mintát a cégbejegyzési kérelem mellékleteként kell a cégbíróságnak benyújtani.
[AMINTA-SZMINTA_ALAPITAS]
PROCEDURE = Az aláírás-minta ellenjegyzésére a cégbejegyzési eljárás keretében, a cég szerződésminta alkalmazásával készült létesítő okiratának benyújtásával összefüggésben került sor; az aláírás-mintát a cégbejegyzési kérelem mellékleteként kell a cégbíróságnak benyújtani.
[AMINTA_MODOSITAS]
PROCEDURE = Az aláírás-minta ellenjegyzésére a cég-változásbejegyzési eljárás keretében, a cég módosításokkal egységes szerkezetbe foglalt létesítő okiratának ügyvédi ellenjegyzésével összefüggésben került sor; az aláírás-mintát a változásbejegyzési kérelem mellékleteként kell a cégbíróságnak benyújtani.
[AMINTA-SZMINTA_MODOSITAS]
PROCEDURE = Az aláírás-minta ellenjegyzésére a cég-változásbejegyzési eljárás keretében, a cég szerződésminta alkalmazásával készült, módosításokkal egységes szerkezetbe foglalt létesítő okiratának benyújtásával összefüggésben került sor; az aláírás-mintát a változásbejegyzési kérelem mellékleteként kell a cégbíróságnak benyújtani.

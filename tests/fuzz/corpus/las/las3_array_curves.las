~Version
VERS. 3.0 :
DLM. COMMA :
~Well
WELL. NMR WELL :
~Log_Definition
DEPT.M : depth {F}
NMR[1].MS : NMR echo array {AF;0ms}
NMR[2].MS : NMR echo array {AF;5ms}
NMR[3].MS : NMR echo array {AF;10ms}
~Log_Data | Log_Definition
1000,1.1,1.2,1.3
1000.5,2.1,2.2,2.3

~Version
VERS. 3.0 :
DLM. COMMA :
~Well
WELL. SETS WELL :
~Drilling_Definition
DDEP.M : depth
ROP.M/HR : rate
~Drilling_Data | Drilling_Definition
999,12.5
~Log_Definition
DEPT.M :
GR.GAPI :
~Log_Data | Log_Definition
1000,50
1000.5,51
~Core_Definition
CORT.M : core top
~Core_Data | Core_Definition
1000.2
~Tops_Parameter
TOPS. 1 : count
~Tops_Definition
TOPT. : top {S}
~Tops_Data | Tops_Definition
"Viking",1000.1

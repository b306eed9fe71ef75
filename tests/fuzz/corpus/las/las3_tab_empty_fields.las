~Version
VERS. 3.0 :
DLM . TAB :
~Well
WELL. TAB WELL :
~Log_Definition
DEPT.M :
GR.GAPI :
RHOB.G/C3 :
~Log_Data
1000	50	2.4
1000.5		2.5
1001	 52 	

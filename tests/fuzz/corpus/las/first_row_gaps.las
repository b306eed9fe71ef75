~V
VERS. 2.0 :
~W
WELL. GAPS :
NULL. -9999 :
~C
DEPT.M :
GR.GAPI :
RHOB.G/C3 :
~A
1000.0 abc
1000.5 55 2.5

~Version
VERS. 2.0 :
~Well
NULL. nan : null that is not a number
WELL. NAN NULL :
~Curve
DEPT.M :
GR.GAPI :
~A
1000 -999.25
1001 nan

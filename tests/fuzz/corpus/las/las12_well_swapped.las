~VERSION INFORMATION
 VERS.                  1.2:   CWLS LOG ASCII STANDARD -VERSION 1.2
 WRAP.                  NO:   ONE LINE PER DEPTH STEP
~WELL INFORMATION BLOCK
 STRT.M        1670.000000:
 STOP.M        1669.875000:
 STEP.M            -0.1250:
 NULL.           -999.2500:
 COMP.             COMPANY:   ANY OIL COMPANY LTD.
 WELL.                WELL:   ANY ET AL 12-34
 FLD .               FIELD:   EDAM
 DATE.            LOG DATE:   25-DEC-1988 14:15
~CURVE INFORMATION
 DEPT.M                      :  1  DEPTH
 GR  .GAPI                   :  2  GAMMA RAY
~A
 1670.000   50.5
 1669.875   -999.25

~VERSION INFORMATION
 VERS.   2.0 : CWLS LOG ASCII STANDARD
 WRAP.   NO  : ONE LINE PER DEPTH STEP
~well
 WELL.   MIXED CASE : WELL
~Curve information, with words after the marker
 DEPT.M   : DEPTH
 GR  .GAPI : GAMMA RAY
~pArAmEtEr
 BHT .DEGC 35.5 : BOTTOM HOLE TEMPERATURE
~o other words
free text, no entry
~a DEPTH GR
1000.0 50.5
1000.5 60.25

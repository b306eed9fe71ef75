~V
VERS. 2.0 :
~W
WELL.   ANY ET AL 12-34 : WELL
~C
DEPT.M :
~A
1

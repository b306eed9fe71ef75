~Version
VERS. 2.0 :
~Well
WELL. Poço Lâmina : WELL
~Curve
DEPT.M : Profundidade
GR.GAPI : Raio gama
~A
1000.0 42.5

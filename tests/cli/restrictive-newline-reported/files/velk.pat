@rpatterns 0

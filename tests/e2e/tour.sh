# The tour runs to its end from the project folder and writes its pictures.
cd ../..
transcript "$HOST" run examples/tour.js "$WORK" | tail -n 2
for picture in tour-spread1.png tour-edits.png; do
  [[ -s "$WORK/$picture" ]] && echo "wrote $picture"
done
